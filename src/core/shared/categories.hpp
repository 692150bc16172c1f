/*
 * Names the group paths of graph tasks as constants, with a slash before each subgroup. Being
 * inline, each is one object shared by all the files that include it.
 */
#pragma once

/// The groups that graph tasks are listed under.
namespace Morvaine::Categories {

inline constexpr const char* Audio = "Morvaine/Audio";
inline constexpr const char* Cutscene = "Morvaine/Cutscene";
inline constexpr const char* Dialogue = "Morvaine/Dialogue";
inline constexpr const char* Events = "Morvaine/Events";
inline constexpr const char* GameManager = "Morvaine/Game Manager";
inline constexpr const char* Instantiate = "Morvaine/Instantiate";
inline constexpr const char* Persistence = "Morvaine/Persistence";
// The text is what makes the path, not the constant's name: this one has no space, while
// GameManager's has.
inline constexpr const char* SceneObjects = "Morvaine/SceneObjects";
inline constexpr const char* UI = "Morvaine/UI";

// Player has no constant for the group itself, only for its subgroups.
inline constexpr const char* PlayerGeneral = "Morvaine/Player/General";
inline constexpr const char* PlayerInteractions = "Morvaine/Player/Interactions";
inline constexpr const char* PlayerInventory = "Morvaine/Player/Inventory";

// Both a group and the prefix of those below. Each of them spells out the full path, so a change
// to this text doesn't reach them.
inline constexpr const char* Engine = "Morvaine/Engine";
inline constexpr const char* Animations = "Morvaine/Engine/Animations";
inline constexpr const char* Camera = "Morvaine/Engine/Camera";
inline constexpr const char* Collections = "Morvaine/Engine/Collections";
inline constexpr const char* Components = "Morvaine/Engine/Components";
inline constexpr const char* Movement = "Morvaine/Engine/Movement";
inline constexpr const char* Physics = "Morvaine/Engine/Physics";
inline constexpr const char* Rigidbody2D = "Morvaine/Engine/Rigidbody2D";
// Shares its name with the Transform component type, so qualify it as Categories::Transform.
inline constexpr const char* Transform = "Morvaine/Engine/Transform";
inline constexpr const char* Variables = "Morvaine/Engine/Variables";

}  // namespace Morvaine::Categories
