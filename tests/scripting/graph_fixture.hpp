/*
 * Builds a graph asset from JSON text given by a test, hangs it on an object as a component, and
 * reads the graph's variables back as C++ values.
 */
#pragma once

#include "engine/graph/graph.hpp"
#include "support/game_test.hpp"

namespace Morvaine {

/// Runs graphs written in a test on fresh objects, and reads their variables.
class GraphFixture : public GameTest {
protected:
    // `body` is spliced in after the comma that ends the `using` list, so it holds at least one
    // JSON member and no outer braces.
    Graph& Load(const std::string& body) {
        return dynamic_cast<Graph&>(BuildAsset(R"({"type": "Graph", "using": ["Morvaine.Graphs.Utils",
            "Morvaine.Graphs.Events", "Morvaine.Graphs.Persistence", "Morvaine.Graphs.Engine", "Morvaine.Graphs",
            "Morvaine.Graphs.Player", "Morvaine.Graphs.UI", "Morvaine.Graphs.Instantiate", "Morvaine.Graphs.GameController"], )" +
                                               body + "}"));
    }
    Ref<GraphOwner> Attach(Graph& graph, const Ref<SceneObject>& agent) {
        return agent->AddComponent<GraphOwner>([&](GraphOwner& owner) { owner.graph = &graph; });
    }
    Ref<GraphOwner> Run(const std::string& body, const std::string& object = R"({"name": "Agent"})") {
        Graph& graph = Load(body);
        return Attach(graph, Spawn(object));
    }
    template <class T>
    static T Get(const Ref<GraphOwner>& owner, std::string_view name) {
        T value{};
        // Convert writes through a place made from `value`, so T must be default-constructible.
        GraphTypes::Convert(owner->GetVariable(name)->Get(), PlaceOfValue(value));
        return value;
    }
};

}  // namespace Morvaine
