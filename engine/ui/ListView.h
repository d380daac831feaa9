#pragma once

#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// A scroll view that lines its items up by their sizes, from the top or from the left. It places them itself.
class ListView : public ScrollView {
public:
    /// Where items lie across the direction: `Start` is the left of a vertical list and the top of a horizontal one.
    enum class Gravity { Start, Center, End };

    using ScrollView::ScrollView;

    /// `list.addItem<Panel>(Size(500, 50))`
    template <class T = Panel, class... Args>
    T& addItem(Args&&... args)
    {
        return pushItem(make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& pushItem(const std::shared_ptr<T>& item)
    {
        insertItem(itemCount(), item);
        return *item;
    }
    void insertItem(size_t index, const std::shared_ptr<Node>& item);
    void removeItem(size_t index);
    void removeAllItems();

    const std::vector<std::shared_ptr<Node>>& items() const { return content().children(); }
    size_t itemCount() const { return items().size(); }
    /// Null beyond the last.
    Node* item(size_t index) const { return index < itemCount() ? items()[index].get() : nullptr; }

    void setItemMargin(float margin);
    /// Space before the first item and after the last one, so that a list that is paged by whole items can come to
    /// rest with no part of a neighbour at its edges.
    void setEndSpace(float space);
    void setGravity(Gravity gravity);
    /// Happens by itself after each change to the list, and every frame for items that changed their size.
    void layOutItems();

protected:
    void update(float seconds) override;

private:
    float m_margin = 0;
    float m_endSpace = 0;
    Gravity m_gravity = Gravity::Start;
};

/// A horizontal list of pages of its own size, which always comes to rest on a whole page.
class PageView : public ListView {
public:
    explicit PageView(Size size = {});

    Panel& addPage() { return addItem<Panel>(size()); }
    size_t currentPage() const { return m_current; }
    /// Both ignore an index beyond the last page.
    void scrollToPage(size_t index);
    void jumpToPage(size_t index);
    void reveal(const Node& node) override;
    /// How far a drag must go to turn the page. By default a quarter of the width.
    void setTurnThreshold(float distance) { m_threshold = distance; }
    /// Another page has become the current one, by the player's doing or the code's.
    void onTurn(std::function<void(size_t index)> handler) { m_onTurn = std::move(handler); }

protected:
    void scrolled() override;
    void dragEnded(float distance) override;
    void wheelTurned(float notches) override;

private:
    void turnTo(size_t index, float seconds);
    void turnBy(int pages);

    size_t m_current = 0;
    std::optional<float> m_threshold;
    std::function<void(size_t)> m_onTurn;
};

} // namespace engine::ui
