#pragma once

#include "engine/base/slabs.hpp"
#include "engine/content/reader.hpp"
#include "engine/graph/graph.hpp"

namespace Morvaine::inline Engine {

enum class NodeStatus { Running, Success, Failure };

/// A place in a graph's tree. Nodes keep their own progress; Reset interrupts whatever runs below.
struct GraphNode {
    virtual ~GraphNode() = default;
    /// Side by side with the same nodes of the other copies of a graph, which a crowd ticks in turn.
    static void* operator new(std::size_t size) { return Slabs::Take(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { Slabs::Give(memory, size); }
    virtual NodeStatus Tick(GraphInstance& graph) = 0;
    virtual void Reset() {}
    /// The conditions that listen for as long as this node's scope lasts: states keep their own.
    virtual void CollectConditions(std::vector<ConditionTask*>& /*found*/) {}
};

using Scope = std::map<std::string, Variable*, std::less<>>;

/// Turns a graph's content into nodes and tasks for one instance.
struct GraphBuilder {
    GraphInstance& instance;
    const ReadContext& context;
    bool validating = false;
    std::vector<std::string> usings;
    Scope* scope = nullptr;
    std::string prefix;  // of a sub-graph's own variables
    int depth = 0;

    /// Declares the variables of an object such as {"float speed": 2}, into the scope.
    void DeclareVariables(const Reader& reader, Scope& into, const std::string& namePrefix);
    /// A task from its name, with its parameters read.
    Task& MakeTask(const std::string& name, const Reader& parameters);
};

namespace GraphNodes {
/// Builds the node that content describes at `reader`.
std::unique_ptr<GraphNode> Build(GraphBuilder& builder, const Reader& reader);
}  // namespace GraphNodes

}  // namespace Morvaine::inline Engine
