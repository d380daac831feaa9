#pragma once

#include "engine/Sprite.h"

/// A row of dots that shows which page is current. Its two sheet frames leave the cache with it.
class DotNode : public engine::Node {
public:
    DotNode(std::string normalFrame, std::string selectedFrame);
    ~DotNode() override;
    static std::shared_ptr<DotNode> createDotNode(std::string normalFrame, std::string selectedFrame);

    /// Adds that many dots to those already there.
    void refreshDot(int count);
    void moveToDot(int index);

private:
    std::string m_normalFrame;
    std::string m_selectedFrame;
    std::vector<engine::Sprite*> m_dots;
    int m_current = 0;
};
