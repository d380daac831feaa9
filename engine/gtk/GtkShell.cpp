// The desktop's toolkit behind engine::shell: web pages as child windows of the game's window, and the toolkit's file
// chooser. It runs in the toolkit's process, on the thread of the toolkit's main loop.

#include "engine/gtk/RepeatedLines.h"
#include "engine/gtk/Shell.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cmath>
#include <utility>

namespace engine::shell {
namespace {

/// How often a page is loaded once more after its process ended, for one address that the game loads.
constexpr int kMostReloads = 3;

/// The text resolution at which the toolkit draws text at its natural size.
constexpr double kUsualResolution = 96;

/// What a page shows in place of one that cannot be shown.
constexpr char kCannotShow[] = R"(<!DOCTYPE html><html lang="zh-CN"><head><meta charset="utf-8"><style>
html, body { margin: 0; height: 100%; background: #f4f1e8; color: #3c465a; font-family: "Noto Sans CJK SC", sans-serif; }
body { display: flex; align-items: center; justify-content: center; font-size: 22px; }
</style></head><body><p>页面无法显示，请关闭后再试</p></body></html>)";

/// Where the module's lines go: the game's log.
LogLine s_logLine;

void logLine(const std::string& line)
{
    if (s_logLine)
        s_logLine(line);
}

/// The toolkit says some things again and again (a settings store that cannot save, a dozen times a chooser).
RepeatedLines s_toolkitLines;

/// The toolkit's and the web engine's own warnings go to the game's log, where a player's report carries them.
GLogWriterOutput writeToolkitLog(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer)
{
    if (!s_logLine || !(level & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)))
        return g_log_writer_default(level, fields, count, nullptr);
    std::string domain = "GLib";
    std::string message;
    for (gsize i = 0; i < count; ++i) {
        const std::string_view key = fields[i].key;
        const char* value = static_cast<const char*>(fields[i].value);
        if (!value || fields[i].length > 0)
            continue;
        if (key == "GLIB_DOMAIN")
            domain = value;
        else if (key == "MESSAGE")
            message = value;
    }
    const char* kind = level & G_LOG_LEVEL_ERROR ? "ERROR" : level & G_LOG_LEVEL_CRITICAL ? "CRITICAL" : "WARNING";
    // An error ends the process straight after this: it is told at once, whatever came before.
    if (level & G_LOG_LEVEL_ERROR)
        logRepeats();
    if (const auto line = s_toolkitLines.take(domain + "-" + kind + ": " + message))
        logLine(*line);
    return G_LOG_WRITER_HANDLED;
}

/// What a page may show: whatever the web view can display itself and the server does not mark as a file to keep. A
/// disposition that is there but cannot be read may mean a file to keep too.
bool showable(WebKitResponsePolicyDecision* decision)
{
    if (!webkit_response_policy_decision_is_mime_type_supported(decision))
        return false;
    WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
    SoupMessageHeaders* headers = webkit_uri_response_get_http_headers(response);
    if (!headers || !soup_message_headers_get_one(headers, "Content-Disposition"))
        return true;
    char* disposition = nullptr;
    if (!soup_message_headers_get_content_disposition(headers, &disposition, nullptr) || !disposition)
        return false;
    const bool attachment = g_ascii_strcasecmp(disposition, "attachment") == 0;
    g_free(disposition);
    return !attachment;
}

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
        // Held as the window is: the toolkit destroys a window of its own that the display has destroyed, as it does
        // the page's when the game's window goes, and the view with it.
        g_object_ref_sink(m_view);
        // Composited without OpenGL, so that a page shows whatever the desktop's drivers can do; the web engine's own
        // process still draws it.
        webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(m_view),
                                                         WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
        gtk_container_add(GTK_CONTAINER(m_window), GTK_WIDGET(m_view));
        g_signal_connect(m_view, "decide-policy", G_CALLBACK(&GtkPage::decide), this);
        // A game's page is not a browser: it has no menu to save, open or inspect anything with.
        g_signal_connect(m_view, "context-menu", G_CALLBACK(+[](WebKitWebView*) { return TRUE; }), nullptr);
        g_signal_connect(m_view, "web-process-terminated", G_CALLBACK(&GtkPage::ended), this);
        g_signal_connect(m_view, "load-changed", G_CALLBACK(&GtkPage::loading), this);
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
        // The page's process would end of itself once its view has gone, but only when its script lets it, and a page
        // that never yields would keep a core at work until the web engine gave up on it. It ends with its page, and
        // since the page goes, nothing loads it once more.
        webkit_web_view_terminate_web_process(m_view);
        gtk_widget_destroy(m_window);
        g_object_unref(m_window);
        g_object_unref(m_view);
        if (m_parent)
            g_object_unref(m_parent);
    }

    void load(const std::string& url) override
    {
        m_address = url;
        m_reloads = 0;
        m_reloading = false;
        webkit_web_view_load_uri(m_view, url.c_str());
    }

    void show(const Rect& area, double zoom) override
    {
        // The toolkit places and sizes in units of its own, which a scaled desktop makes several pixels wide; its
        // pages are drawn that much larger, and larger again by a text resolution above the usual 96 dots an inch.
        // The game's rectangle and zoom are in the window's pixels, so both are taken out.
        GdkWindow* own = gtk_widget_get_window(m_window);
        const double scale = std::max(gdk_window_get_scale_factor(own), 1);
        const double resolution = gdk_screen_get_resolution(gtk_widget_get_screen(m_window));
        const double textScale = resolution > 0 ? resolution / kUsualResolution : 1;
        const auto unit = [scale](float pixels) { return static_cast<int>(std::lround(pixels / scale)); };
        const int x = unit(area.x);
        const int y = unit(area.y);
        const int width = std::max(unit(area.maxX()) - x, 1);
        const int height = std::max(unit(area.maxY()) - y, 1);
        const Rect wanted(x, y, width, height);
        const bool moved = std::exchange(m_area, wanted) != wanted;
        if (moved)
            gtk_window_resize(GTK_WINDOW(m_window), width, height);
        zoom /= scale * textScale;
        if (std::abs(zoom - webkit_web_view_get_zoom_level(m_view)) > 1e-6)
            webkit_web_view_set_zoom_level(m_view, zoom);
        const bool appears = !gtk_widget_get_visible(m_window);
        if (appears)
            gtk_widget_show(m_window);
        // Showing may have put the window back where the toolkit thought it was.
        if (moved || appears)
            gdk_window_move_resize(own, x, y, width, height);
    }

    void hide() override { gtk_widget_hide(m_window); }

private:
    static gboolean decide(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, GtkPage* page)
    {
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            // Nothing of a page is saved to disk: what the view cannot show is refused, and the page stays as it was.
            auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
            if (showable(response))
                return FALSE;
            WebKitURIResponse* answer = webkit_response_policy_decision_get_response(response);
            const char* mime = webkit_uri_response_get_mime_type(answer);
            logLine(std::string("A web page may not save ") + webkit_uri_response_get_uri(answer) + " (" +
                    (mime ? mime : "") + ")");
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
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

    /// The web engine ends a page's process when it crashes, runs out of memory or does what it may not (a redirect to
    /// a local file). The page is loaded once more; should it end again before it is back, or too often, the view says
    /// that the page cannot be shown rather than load it again and again.
    static void ended(WebKitWebView* view, WebKitWebProcessTerminationReason reason, GtkPage* page)
    {
        const char* why = reason == WEBKIT_WEB_PROCESS_CRASHED                 ? "crashed"
                          : reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT ? "ran out of memory"
                                                                               : "was ended";
        // The page that the player was on, unless the process ended on its way to an address that no page may open.
        const char* current = webkit_web_view_get_uri(view);
        const char* scheme = current ? g_uri_peek_scheme(current) : nullptr;
        if (scheme && (g_str_equal(scheme, "http") || g_str_equal(scheme, "https")))
            page->m_address = current;
        if (!page->m_reloading && page->m_reloads < kMostReloads && !page->m_address.empty()) {
            logLine(std::string("The web page's process ") + why + "; loading " + page->m_address + " once more");
            page->m_reloading = true;
            ++page->m_reloads;
            webkit_web_view_load_uri(view, page->m_address.c_str());
            return;
        }
        logLine(std::string("The web page's process ") + why + " again; " + page->m_address + " is not shown");
        page->m_reloading = false;
        webkit_web_view_load_alternate_html(view, kCannotShow, page->m_address.c_str(), nullptr);
    }

    static void loading(WebKitWebView*, WebKitLoadEvent event, GtkPage* page)
    {
        if (event == WEBKIT_LOAD_COMMITTED)
            page->m_reloading = false;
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
    /// The address to load again should the page's process end, how often that has been done since the game last
    /// loaded one, and whether such a load is still on its way.
    std::string m_address;
    int m_reloads = 0;
    bool m_reloading = false;
};

class GtkShell : public Shell {
public:
    ~GtkShell() override
    {
        if (m_chooser)
            gtk_widget_destroy(m_chooser);
        // Ending the context ends the web engine's processes.
        if (m_context)
            g_object_unref(m_context);
        for (int handled = 0; handled < 200 && g_main_context_iteration(nullptr, FALSE); ++handled) {
        }
    }

    std::unique_ptr<Page> openPage(unsigned long window, std::function<bool(const std::string&)> accepts,
                                   std::function<void()> back) override
    {
        return std::make_unique<GtkPage>(context(), window, std::move(accepts), std::move(back));
    }

    void chooseFile(unsigned long window, const std::string& title, const FileFilter& filter,
                    FileChosen chosen) override
    {
        // One chooser at a time: asked again, the open one comes to the front and keeps its answer.
        if (m_chooser) {
            gtk_window_present(GTK_WINDOW(m_chooser));
            return;
        }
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
        m_chooser = chooser;
        gtk_window_present(GTK_WINDOW(chooser));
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
        answer->shell->m_chooser = nullptr;
        // The dialog still handles the key or click that answered it: it goes once that is done. Destroying it
        // deletes the answer.
        g_signal_handlers_disconnect_by_func(dialog, reinterpret_cast<gpointer>(&GtkShell::answered), answer);
        g_idle_add_full(
            G_PRIORITY_DEFAULT_IDLE,
            [](gpointer widget) {
                gtk_widget_destroy(GTK_WIDGET(widget));
                return G_SOURCE_REMOVE;
            },
            g_object_ref(dialog), g_object_unref);
        if (chosen)
            chosen(std::move(file));
    }

    /// The web engine starts with the first page: a process that only chooses files never starts it.
    WebKitWebContext* context()
    {
        if (m_context)
            return m_context;
        // Nothing is kept on disk: the pages start afresh in every run.
        WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
        m_context = webkit_web_context_new_with_website_data_manager(data);
        g_object_unref(data);
        // Whatever still starts a download (a link's download attribute, a script) is cancelled before anything is
        // written.
        g_signal_connect(m_context, "download-started", G_CALLBACK(&GtkShell::downloading), nullptr);
        return m_context;
    }

    static void downloading(WebKitWebContext*, WebKitDownload* download)
    {
        WebKitURIRequest* request = webkit_download_get_request(download);
        logLine(std::string("A web page may not save ") + (request ? webkit_uri_request_get_uri(request) : "a file"));
        webkit_download_cancel(download);
    }

    WebKitWebContext* m_context = nullptr;
    /// The open chooser, if any.
    GtkWidget* m_chooser = nullptr;
};

} // namespace

void logRepeats()
{
    for (const std::string& line : s_toolkitLines.summary())
        logLine(line);
}

std::unique_ptr<Shell> openShell(LogLine log)
{
    s_logLine = std::move(log);
    g_log_set_writer_func(&writeToolkitLog, nullptr, nullptr);
    // The game's window is on an X display, and the pages must be on the same one. The environment's choice of
    // backend would override the toolkit's allowed ones, here and in the web engine's processes, which inherit it: a
    // desktop that asks for another one everywhere still has the game's window on X.
    g_setenv("GDK_BACKEND", "x11", TRUE);
    gdk_set_allowed_backends("x11");
    // Nothing here draws with OpenGL (pages are composited without it), and probing the display's OpenGL when the
    // toolkit starts takes a good part of its start where the drivers are software; the web engine's processes do not
    // inherit the choice.
    const bool askedForOpenGl = g_getenv("GDK_GL") != nullptr;
    if (!askedForOpenGl)
        g_setenv("GDK_GL", "disable", TRUE);
    const bool started = gtk_init_check(nullptr, nullptr);
    if (!askedForOpenGl)
        g_unsetenv("GDK_GL");
    if (!started)
        return nullptr;
    return std::make_unique<GtkShell>();
}

} // namespace engine::shell
