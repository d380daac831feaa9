/*
 * Runs web pages and a file chooser in helper processes and passes messages between them and the
 * game. openPage and chooseFile start a process when it is first wanted; endFrame turns a page's
 * placement in that frame into Show or Hide messages, and pump reads the replies. m_pages owns the
 * process and the pages hold it weakly, so resetting it after its end marks its pages as ended.
 * The chooser's callbacks are kept here until a reply or the process's end uses them up.
 */
#include "engine/Desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/DesktopProcess.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Window.h"
#include "engine/gtk/Shell.h"
#include "engine/gtk/Wire.h"

namespace engine {
namespace {

using shell::wire::Ask;
using shell::wire::Message;
using shell::wire::Reading;
using shell::wire::Tell;

/// A page lies over everything that the game draws. It is hidden while one drawing over it covers at least this share
/// of it, as a pop-up, its mask or a fading scene does; an ornament of the page's own frame covers less.
constexpr float kMostCovered = 0.25f;

/// How often in a run the pages' process, and the chooser's, are started. One that keeps ending is not started again.
constexpr int kMostStarts = 3;

} // namespace

DesktopPage::~DesktopPage()
{
    tell(Message(Ask::ClosePage) << m_id);
}

void DesktopPage::tell(const Message& message) const
{
    if (const auto process = m_process.lock())
        process->send(message);
}

void DesktopPage::load(const std::string& url)
{
    tell(Message(Ask::Load) << m_id << url);
}

void DesktopPage::place(const Rect& windowPixels, float zoom, size_t coverWatch)
{
    if (!hasEnded())
        m_placement = Placement{windowPixels, zoom, coverWatch};
}

Desktop::Desktop() = default;

Desktop::~Desktop() = default;

DesktopProcess* Desktop::start(Starts& starts, bool pages)
{
    if (starts.process)
        return starts.process.get();
    if (starts.count >= kMostStarts || runtimeOptions().headless)
        return nullptr;
    // The window is looked up once. A 0 records that it is on no X display, so that later calls
    // give up without asking or logging again.
    if (!m_window) {
        SDL_SysWMinfo info;
        // SDL fills the structure only if the caller has put its version in first.
        SDL_VERSION(&info.version);
        m_window = 0;
        if (SDL_GetWindowWMInfo(service<Window>().handle(), &info) && info.subsystem == SDL_SYSWM_X11)
            m_window = info.info.x11.window;
        else
            logInfo("Web pages and the file chooser need the window on an X display");
    }
    if (*m_window == 0)
        return nullptr;
    // The first start is silent, the second logs "2 of 3", and after the third the check above
    // refuses.
    if (starts.count++ > 0)
        logInfo(format("The desktop's toolkit is started again (%d of %d)", starts.count, kMostStarts));
    starts.process = DesktopProcess::start(pages ? DesktopProcess::Kind::Pages : DesktopProcess::Kind::Chooser);
    // A start that fails outright uses up the remaining tries, so that the same failure is not
    // repeated for the next page or chooser.
    if (!starts.process)
        starts.count = kMostStarts;
    return starts.process.get();
}

std::shared_ptr<DesktopPage> Desktop::openPage()
{
    DesktopProcess* process = start(m_pages, true);
    if (!process)
        return nullptr;
    auto page = std::make_shared<DesktopPage>();
    page->m_process = m_pages.process;
    page->m_id = ++m_lastPage;
    process->send(Message(Ask::OpenPage) << page->m_id << uint64_t(*m_window));
    std::erase_if(m_openPages, [](const auto& held) { return held.expired(); });
    m_openPages.push_back(page);
    return page;
}

bool Desktop::chooseFile(const std::string& title, const shell::FileFilter& filter,
                         std::function<void(std::optional<std::string>)> chosen, std::function<void()> cannotOpen)
{
    DesktopProcess* process = start(m_chooser, false);
    if (!process)
        return false;
    Message ask(Ask::ChooseFile);
    ask << uint64_t(*m_window) << title << filter.name;
    // Each list goes as its length and then its items, so that the reader can tell where the
    // patterns begin.
    for (const auto* list : {&filter.mimeTypes, &filter.patterns}) {
        ask << uint32_t(list->size());
        for (const std::string& item : *list)
            ask << item;
    }
    process->send(ask);
    // One chooser at a time: the open one comes to the front, and keeps its answer.
    if (!m_chosen) {
        m_chosen = std::move(chosen);
        m_cannotOpen = std::move(cannotOpen);
    }
    return true;
}

void Desktop::endFrame()
{
    if (!m_pages.process)
        return pump();
    for (const auto& held : m_openPages) {
        const auto page = held.lock();
        if (!page || page->hasEnded())
            continue;
        const auto placement = std::exchange(page->m_placement, std::nullopt);
        if (placement && renderer().coveredShare(placement->coverWatch) < kMostCovered) {
            const std::pair<Rect, float> where{placement->area, placement->zoom};
            // The exchange stores the new place and yields the old one, so a page that stays put
            // sends nothing; a first placement differs from the empty m_shown and is sent.
            if (std::exchange(page->m_shown, where) != where)
                page->tell(Message(Ask::Show) << page->m_id << where.first.x << where.first.y << where.first.width
                                              << where.first.height << double(where.second));
        } else if (std::exchange(page->m_shown, std::nullopt)) {
            page->tell(Message(Ask::Hide) << page->m_id);
        }
    }
    pump();
}

void Desktop::pump()
{
    hearPages();
    hearChooser();
    // Several presses heard in one pump count as one. The flag is cleared before the call, so a
    // handler that pumps again does not repeat it.
    if (std::exchange(m_backPressed, false))
        input().pressBack();
}

void Desktop::hearPages()
{
    if (!m_pages.process)
        return;
    const bool running = m_pages.process->receive([this](Reading message) {
        if (static_cast<Tell>(message.kind()) == Tell::Back)
            m_backPressed = true;
    });
    // Its pages say so in their views.
    if (!running)
        m_pages.process.reset();
}

void Desktop::hearChooser()
{
    if (!m_chooser.process)
        return;
    const bool running = m_chooser.process->receive([this](Reading message) {
        if (static_cast<Tell>(message.kind()) != Tell::Chosen)
            return;
        const bool picked = message.number<uint8_t>() != 0;
        std::string file = message.text();
        m_cannotOpen = nullptr;
        // m_chosen is emptied before the call, so that the callback may ask for another chooser
        // and have its own answers kept.
        if (const auto chosen = std::exchange(m_chosen, nullptr); chosen && message.done())
            chosen(picked ? std::optional(std::move(file)) : std::nullopt);
    });
    if (running)
        return;
    // An open chooser that goes with its process counts as cancelled; one whose toolkit never started could not open.
    const bool ready = m_chooser.process->isReady();
    m_chooser.process.reset();
    // Both answers are taken out before either is called: a callback that opens a new chooser
    // finds no process and no old answers, and what it stores is not wiped afterwards.
    const auto chosen = std::exchange(m_chosen, nullptr);
    const auto cannotOpen = std::exchange(m_cannotOpen, nullptr);
    if (!ready && cannotOpen)
        cannotOpen();
    else if (chosen)
        chosen(std::nullopt);
}

Desktop& desktop()
{
    return service<Desktop>();
}

Desktop* startedDesktop()
{
    // Reads the stored pointer instead of calling service, so that asking does not create the
    // desktop.
    return detail::serviceInstance<Desktop>.load(std::memory_order_acquire);
}

} // namespace engine
