// The desktop's toolkit behind engine::shell: web pages as child windows of the game's window, and the toolkit's file
// chooser. Everything here runs on the engine thread, which pumps the toolkit's main context once a frame.

#include "engine/gtk/Shell.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <set>
#include <utility>

namespace engine::shell {
namespace {

/// A foreign window of the display, which GDK holds while anything is placed in it.
GdkWindow* foreignWindow(unsigned long window)
{
    return gdk_x11_window_foreign_new_for_display(gdk_display_get_default(), window);
}

class GtkPage : public Page {
public:
    GtkPage(WebKitWebContext* context, unsigned long parent, std::function<bool(const std::string&)> accepts,
            std::function<void()> back)
        : m_accepts(std::move(accepts)), m_back(std::move(back)), m_parent(foreignWindow(parent))
    {
        // A pop-up window has no frame; in the game's window it is an ordinary child that the server keeps in place
        // when the game's window moves, and that gets the pointer and the keys while the pointer is over it.
        m_window = gtk_window_new(GTK_WINDOW_POPUP);
        g_object_ref_sink(m_window);
        m_view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_context(context));
        // The game draws with OpenGL on this thread, and both it and the toolkit remember which context is current
        // instead of asking. So the page is composited without OpenGL here; the web engine's own process still draws
        // it.
        webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(m_view),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        gtk_container_add(GTK_CONTAINER(m_window), GTK_WIDGET(m_view));
        g_signal_connect(m_view, "decide-policy", G_CALLBACK(&GtkPage::decide), this);
        gtk_widget_add_events(m_window, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);
        g_signal_connect(m_window, "enter-notify-event", G_CALLBACK(&GtkPage::crossed), this);
        g_signal_connect(m_window, "leave-notify-event", G_CALLBACK(&GtkPage::crossed), this);
        g_signal_connect(m_window, "key-press-event", G_CALLBACK(&GtkPage::pressed), this);
        gtk_widget_show(GTK_WIDGET(m_view));
        gtk_widget_realize(m_window);
        if (m_parent)
            gdk_window_reparent(gtk_widget_get_window(m_window), m_parent, 0, 0);
        gtk_widget_grab_focus(GTK_WIDGET(m_view));
    }

    ~GtkPage() override
    {
        g_signal_handlers_disconnect_by_data(m_view, this);
        g_signal_handlers_disconnect_by_data(m_window, this);
        gtk_widget_destroy(m_window);
        g_object_unref(m_window);
        if (m_parent)
            g_object_unref(m_parent);
    }

    void load(const std::string& url) override { webkit_web_view_load_uri(m_view, url.c_str()); }

    void show(const Rect& area, double zoom) override
    {
        const int x = static_cast<int>(std::lround(area.x));
        const int y = static_cast<int>(std::lround(area.y));
        const int width = std::max(static_cast<int>(std::lround(area.width)), 1);
        const int height = std::max(static_cast<int>(std::lround(area.height)), 1);
        const Rect wanted(x, y, width, height);
        const bool moved = std::exchange(m_area, wanted) != wanted;
        if (moved)
            gtk_window_resize(GTK_WINDOW(m_window), width, height);
        if (zoom != webkit_web_view_get_zoom_level(m_view))
            webkit_web_view_set_zoom_level(m_view, zoom);
        const bool appears = !gtk_widget_get_visible(m_window);
        if (appears)
            gtk_widget_show(m_window);
        // Showing may have put the window back where the toolkit thought it was.
        if (moved || appears)
            gdk_window_move_resize(gtk_widget_get_window(m_window), x, y, width, height);
    }

    void hide() override { gtk_widget_hide(m_window); }

private:
    static gboolean decide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, GtkPage* page)
    {
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE)
            return FALSE;
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (!uri || !page->m_accepts(uri)) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            // There are no further windows: the page follows the link itself.
            webkit_policy_decision_ignore(decision);
            webkit_web_view_load_uri(page->m_view, uri);
            return TRUE;
        }
        return FALSE;
    }

    /// The page has the keyboard while the pointer is over it, as the display hands it the keys then.
    static gboolean crossed(GtkWidget* window, GdkEventCrossing* crossing, GtkPage*)
    {
        if (crossing->detail == GDK_NOTIFY_INFERIOR)
            return FALSE;
        GdkEvent* focus = gdk_event_new(GDK_FOCUS_CHANGE);
        focus->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
        focus->focus_change.send_event = TRUE;
        focus->focus_change.in = crossing->type == GDK_ENTER_NOTIFY;
        gtk_widget_send_focus_change(window, focus);
        gdk_event_free(focus);
        return FALSE;
    }

    /// Escape is the game's back key wherever the pointer is.
    static gboolean pressed(GtkWidget*, GdkEventKey* key, GtkPage* page)
    {
        if (key->keyval != GDK_KEY_Escape)
            return FALSE;
        if (page->m_back)
            page->m_back();
        return TRUE;
    }

    std::function<bool(const std::string&)> m_accepts;
    std::function<void()> m_back;
    GdkWindow* m_parent = nullptr;
    GtkWidget* m_window = nullptr;
    WebKitWebView* m_view = nullptr;
    Rect m_area{-1, -1, -1, -1};
};

class GtkShell : public Shell {
public:
    GtkShell()
    {
        // Nothing is kept on disk: the pages start afresh in every run.
        WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
        m_context = webkit_web_context_new_with_website_data_manager(data);
        g_object_unref(data);
    }

    ~GtkShell() override
    {
        for (GtkWidget* chooser : std::set(m_choosers))
            gtk_widget_destroy(chooser);
        // Ending the context ends the web engine's processes.
        g_object_unref(m_context);
        pump();
    }

    std::unique_ptr<Page> openPage(unsigned long window, std::function<bool(const std::string&)> accepts,
                                   std::function<void()> back) override
    {
        return std::make_unique<GtkPage>(m_context, window, std::move(accepts), std::move(back));
    }

    void chooseFile(unsigned long window, const std::string& title, const FileFilter& filter,
                    FileChosen chosen) override
    {
        GtkWidget* chooser = gtk_file_chooser_dialog_new(title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "取消",
                                                         GTK_RESPONSE_CANCEL, "打开", GTK_RESPONSE_ACCEPT, nullptr);
        GtkFileFilter* kinds = gtk_file_filter_new();
        gtk_file_filter_set_name(kinds, filter.name.c_str());
        for (const std::string& type : filter.mimeTypes)
            gtk_file_filter_add_mime_type(kinds, type.c_str());
        for (const std::string& pattern : filter.patterns)
            gtk_file_filter_add_pattern(kinds, pattern.c_str());
        gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(chooser), kinds);
        gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(chooser), TRUE);
        gtk_window_set_modal(GTK_WINDOW(chooser), TRUE);
        gtk_widget_realize(chooser);
        if (GdkWindow* parent = foreignWindow(window)) {
            gdk_window_set_transient_for(gtk_widget_get_window(chooser), parent);
            g_object_unref(parent);
        }
        auto* answer = new Answer{this, std::move(chosen)};
        g_signal_connect_data(
            chooser, "response", G_CALLBACK(&GtkShell::answered), answer,
            [](gpointer data, GClosure*) { delete static_cast<Answer*>(data); }, GConnectFlags{});
        m_choosers.insert(chooser);
        gtk_window_present(GTK_WINDOW(chooser));
    }

    void pump() override
    {
        // Bounded, so that a busy page cannot hold up the game's frame.
        for (int handled = 0; handled < 200 && g_main_context_iteration(nullptr, FALSE); ++handled) {
        }
    }

private:
    struct Answer {
        GtkShell* shell;
        FileChosen chosen;
    };

    static void answered(GtkDialog* dialog, int response, Answer* answer)
    {
        std::optional<std::string> file;
        if (response == GTK_RESPONSE_ACCEPT) {
            if (char* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
                file = name;
                g_free(name);
            }
        }
        const FileChosen chosen = std::move(answer->chosen);
        answer->shell->m_choosers.erase(GTK_WIDGET(dialog));
        // Destroying the dialog deletes the answer.
        gtk_widget_destroy(GTK_WIDGET(dialog));
        if (chosen)
            chosen(std::move(file));
    }

    WebKitWebContext* m_context = nullptr;
    std::set<GtkWidget*> m_choosers;
};

} // namespace
} // namespace engine::shell

extern "C" engine::shell::Shell* gamehall_open_shell(const char* display)
{
    static bool started = false;
    if (!started) {
        // The game's window is on an X display, and the pages must be on the same one.
        gdk_set_allowed_backends("x11");
        if (display)
            g_setenv("DISPLAY", display, TRUE);
        if (!gtk_init_check(nullptr, nullptr))
            return nullptr;
        started = true;
    }
    return new engine::shell::GtkShell();
}
