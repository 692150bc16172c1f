#pragma once

#include "core/persistence/saved_types.hpp"
#include "engine/base/errors.hpp"
#include "engine/base/event.hpp"
#include "engine/scene/scene_object.hpp"

namespace Morvaine {

/// Everything that the game remembers between launches. The slot data is a working copy that reaches its file at a
/// slot save; the global data is written at every change.
///
/// A value reads back only as the type that it was stored as (an enumeration counts as an int); anything else throws
/// InvalidCastError. Pass and ask for a record or list as a shared_ptr to share the live one, or by value for a copy.
class PersistenceManager {
public:
    /// Raised at the start of a slot save, for owners to store their latest records.
    static inline Event<> onBeforeSaveSlot;

    /// The slot that the slot data belongs to; -1 in a new game.
    static int CurrentSlot();
    /// Changes whenever the slot data is loaded, reloaded or renewed.
    static uint64_t SlotGeneration();

    template <class T>
    static void Save(const std::string& key, const T& data) {
        SlotData()[key] = Box(data);
    }
    template <class T>
    static T Load(const std::string& key, T defaultValue) {
        return Read(SlotData(), key, std::move(defaultValue));
    }
    static bool Contains(const std::string& key) { return SlotData().Contains(key); }
    /// For code that only knows a value's type as it runs, such as a graph's. Null when the key is missing.
    static const Value* FindValue(const std::string& key) { return SlotData().Find(key); }
    static void SaveValue(const std::string& key, const Value& value) { SlotData()[key] = value; }

    // The same under the simple name of the record's type.
    template <class T>
    static void Save(const T& data) {
        Save(KeyOf<T>(), data);
    }
    template <class T>
    static T Load(T defaultValue = {}) {
        return Load(KeyOf<T>(), std::move(defaultValue));
    }
    template <class T>
    static bool Contains() {
        return Contains(KeyOf<T>());
    }

    /// The key of an object of a room.
    static std::string GetTypeKey(const std::string& roomName, const SceneObject& object);

    static void NewSlot();
    /// Takes its snapshot inside the call. A failure leaves the old file whole.
    static Async<bool> SaveSlotAsync(int slot);
    /// False when the disk refused the file; the old file is then left as it was.
    static bool SaveSlot(int slot);
    /// A missing file is an empty slot. One that cannot be decoded is reported, moved aside and empty too.
    static Async<> LoadSlotAsync(int slot);
    static void LoadSlot(int slot);
    static void ReloadCurrentSlot() { LoadSlot(CurrentSlot()); }
    /// Deletes the file and nothing else.
    static void ClearSlot(int slot);

    // These read a slot's file and leave the slot data alone.
    template <class T>
    static T LoadDataFromSlot(const std::string& key, int slot, T defaultValue) {
        return Read(TryLoad(GetSlotPath(slot)), key, std::move(defaultValue));
    }
    template <class T>
    static T LoadDataFromSlot(int slot, T defaultValue = {}) {
        return LoadDataFromSlot(KeyOf<T>(), slot, std::move(defaultValue));
    }
    template <class T>
    static Async<T> LoadDataFromSlotAsync(std::string key, int slot, T defaultValue) {
        co_return Read(co_await TryLoadAsync(GetSlotPath(slot)), key, std::move(defaultValue));
    }
    template <class T>
    static Async<T> LoadDataFromSlotAsync(int slot, T defaultValue = {}) {
        return LoadDataFromSlotAsync(KeyOf<T>(), slot, std::move(defaultValue));
    }

    template <class T>
    static bool SaveGlobalFile(const T& data) {
        GlobalData()[KeyOf<T>()] = Box(data);
        return SaveAllGlobalFiles();
    }
    /// False when the disk refused the file.
    static bool SaveAllGlobalFiles();
    /// A record of another type than T in the file costs that record alone: it is reported and dropped, and T's
    /// default stands in for it.
    template <class T>
    static T LoadGlobalFile(T defaultValue = {}) {
        try {
            return Read(GlobalData(), KeyOf<T>(), defaultValue);
        } catch (const InvalidCastError& error) {
            DropGlobalRecord(KeyOf<T>(), error);
        } catch (const NullReferenceError& error) {
            DropGlobalRecord(KeyOf<T>(), error);
        }
        return defaultValue;
    }
    template <class T>
    static bool ContainsGlobalFile() {
        return GlobalData().Contains(KeyOf<T>());
    }

private:
    template <class T>
    static constexpr bool IsPointer = requires { typename T::weak_type; };

    template <class T>
    static std::string KeyOf() {
        if constexpr (IsPointer<T>) {
            return KeyOf<typename T::element_type>();
        } else {
            return ShortTypeName(typeid(T));
        }
    }

    template <class T>
    static Value Box(const T& data) {
        static_assert(!std::is_pointer_v<std::decay_t<T>> && !std::is_same_v<T, double>,
                      "Store a std::string or a float");
        if constexpr (std::is_enum_v<T>) {
            return Value::Of(static_cast<int>(data));
        } else if constexpr (IsPointer<T>) {
            return data ? Value::Of(data) : Value();
        } else if constexpr (SavedTypes::IsShared<T>) {
            return Value::Of(std::make_shared<T>(data));
        } else {
            return Value::Of(data);
        }
    }

    template <class T>
    static T Read(const SaveData& data, const std::string& key, T defaultValue) {
        const Value* stored = data.Find(key);
        if (!stored) return defaultValue;
        if (stored->IsEmpty()) {
            if constexpr (IsPointer<T> || std::is_same_v<T, std::string>) return {};
            ThrowNull(key);
        }
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(stored->Get<int>());
        } else if constexpr (SavedTypes::IsShared<T>) {
            return *stored->Get<std::shared_ptr<T>>();
        } else {
            return stored->Get<T>();
        }
    }

    [[noreturn]] static void ThrowNull(const std::string& key);
    static void DropGlobalRecord(const std::string& key, const std::exception& error);
    static SaveData& SlotData();
    static SaveData& GlobalData();
    static std::string GetSlotPath(int slot);
    static SaveData TryLoad(const std::string& key);
    static Async<SaveData> TryLoadAsync(std::string key);
};

}  // namespace Morvaine
