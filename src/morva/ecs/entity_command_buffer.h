// Records the structural changes that are asked for during a pass, and applies them when the outermost pass ends.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "morva/ecs/component_registry.h"
#include "morva/ecs/entity_handle.h"

namespace Morva::Ecs {

/// Holds the values of one type's recorded adds. A removal has no value, and needs no pool.
class IOperationPool {
public:
    virtual ~IOperationPool() = default;

    /// Moves a recorded value into a row of `target`, a pool of the same type.
    virtual void Execute(int operationIdx, IComponentPool& target, int row, bool newComponent) = 0;
    virtual void Reset() = 0;
};

template <class T>
class AddOperationPool final : public IOperationPool {
public:
    int Add(T&& componentValue) {
        operations.push_back(std::move(componentValue));
        return static_cast<int>(operations.size()) - 1;
    }

    void Execute(int operationIdx, IComponentPool& target, int row, bool newComponent) override {
        auto& pool = static_cast<ComponentPool<T>&>(target);
        if (newComponent) return pool.SetNewComponent(row, std::move(operations[operationIdx]));
        pool[row] = std::move(operations[operationIdx]);
    }

    void Reset() override { operations.clear(); }

private:
    std::vector<T> operations;
};

class EntityCommandBuffer {
public:
    explicit EntityCommandBuffer(World& world);
    ~EntityCommandBuffer();

    void DestroyEntity(EntityId entity) { destroyedEntities.Add() = entity; }

    template <class T>
    void AddComponent(EntityId entity, T component) {
        const int componentId = ComponentId<T>();
        IOperationPool* pool = addOperationPoolMap[componentId].get();
        if (!pool) pool = Keep(componentId, std::unique_ptr<IOperationPool>(new AddOperationPool<T>));
        const int dataIdx = static_cast<AddOperationPool<T>*>(pool)->Add(std::move(component));
        Record(entity, componentId, dataIdx);
    }

    void RemoveComponent(EntityId entity, int componentId) { Record(entity, componentId, -1); }

    /// Destroys first; then each entity moves once, to the archetype of its final set; then the values are written in
    /// the order they were recorded. When hooks throw, the batch is finished first and the earliest error rethrown.
    void ExecuteOperations() {
        if (destroyedEntities.numberOfItems > 0 || componentOperations.numberOfItems > 0) ExecuteBatch();
    }

private:
    struct ComponentOperation {
        EntityId entityId;
        int componentId = 0;
        int dataIdx = -1;           // of an add's value in its pool
        bool newComponent = false;  // this add is the one that gives the entity the component

        bool IsAdd() const { return dataIdx >= 0; }
    };

    /// Field by field: a whole record built on the stack and copied out is read back before its parts are stored.
    void Record(EntityId entity, int componentId, int dataIdx) {
        ComponentOperation& operation = componentOperations.Add();
        operation.entityId = entity;
        operation.componentId = componentId;
        operation.dataIdx = dataIdx;
        operation.newComponent = false;
    }
    IOperationPool* Keep(int componentId, std::unique_ptr<IOperationPool> pool);
    void ExecuteBatch();
    void UpdateBitSet(ComponentOperation& operation);
    void WriteValue(ComponentOperation operation);

    World& world;
    std::vector<std::unique_ptr<IOperationPool>> addOperationPoolMap;  // by component id, made on first use
    std::vector<IOperationPool*> usedOperationPools;
    ECSDynamicArray<EntityId> destroyedEntities{32};
    ECSDynamicArray<ComponentOperation> componentOperations{1024};
    bool executing = false;
};

}  // namespace Morva::Ecs
