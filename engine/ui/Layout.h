#pragma once

#include "engine/Node.h"
#include "engine/Runtime.h"

namespace engine::ui {

/// Builds the tree that a layout file describes (docs/layouts.md). Whatever its ending, "X.csb" reads "X.json". Never
/// null: a missing or broken file is a resource error and gives an empty node.
std::shared_ptr<Node> loadLayout(const std::string& name);
/// Loads a layout, adds it to the parent and returns its root.
Node& addLayout(Node& parent, const std::string& name, int z = 0, int tag = kNoTag);

/// The timeline of a layout file as an action, at 60 frames a second, to run on a node that holds the nodes it names.
/// Without `lastFrame` it plays to its last key.
Action timeline(const std::string& layout, int firstFrame = 0, std::optional<int> lastFrame = std::nullopt);

namespace detail {

Node* seek(Node& root, std::string_view path);
void reportMissing(const Node& root, const std::string& what, bool wrongType);

/// What a failed look-up hands out: a node that is in no scene.
template <class T>
struct Dummy {
    std::shared_ptr<T> node = make<T>();
};

template <class T>
T& orDummy(Node* found, const Node& root, const std::string& what)
{
    if (T* typed = dynamic_cast<T*>(found))
        return *typed;
    reportMissing(root, what, found != nullptr);
    return *service<Dummy<T>>().node;
}

} // namespace detail

/// The node of that name at any depth; "bg/exitBtn" looks for each name below the one before it. When it is missing or
/// no T, that is a resource error and the result a harmless dummy. For nodes that may be absent use Node::find.
template <class T = Node>
T& get(Node& root, std::string_view path)
{
    return detail::orDummy<T>(detail::seek(root, path), root, '"' + std::string(path) + '"');
}

template <class T = Node>
T& get(Node& root, int tag)
{
    return detail::orDummy<T>(root.find(tag), root, "with tag " + std::to_string(tag));
}

} // namespace engine::ui
