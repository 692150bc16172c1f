#pragma once

#include "engine/graph/graph.hpp"

namespace Morvaine::Graphs::Utils {

/// The graphs of a scene that a graph may address by name.
class GraphReferences : public Component {
public:
    struct GraphReference {
        std::string keyName;
        Ref<GraphOwner> graphOwner;
        FIELDS(GraphReference, void, keyName, graphOwner)
    };
    std::vector<GraphReference> references;

    const std::vector<GraphReference>& Graphs() const { return references; }
    /// The first of that exact name; throws InvalidOperationError when there is none.
    GraphOwner* GetGraph(const std::string& name) const;

    FIELDS(GraphReferences, Component, references)
};

}  // namespace Morvaine::Graphs::Utils

namespace Morvaine::Graphs::Bind {

/// One value that a scene's author places on an object, for graphs to bind a variable to.
template <class T>
class BindReference : public Component {
public:
    T value{};
    FIELDS(BindReference, Component, value)
};

struct BooleanReference : BindReference<bool> {
    FIELDS(BooleanReference, BindReference<bool>)
};
struct IntReference : BindReference<int> {
    FIELDS(IntReference, BindReference<int>)
};
struct StringReference : BindReference<std::string> {
    FIELDS(StringReference, BindReference<std::string>)
};

}  // namespace Morvaine::Graphs::Bind
