// Which scene a level plays. Levels inside the list take its scenes in order; the samplers differ past its end.
#pragma once

#include "morva/scenemanager/scene_list.h"

namespace Morva::SceneManager {

class ILevelSampler {
public:
    virtual ~ILevelSampler() = default;

    /// Levels start at 1. Throws std::out_of_range for one that has no scene.
    Engine::Ref<SceneNode> GetLevelScene(int levelNo);

protected:
    explicit ILevelSampler(SceneNodes sceneList) : sceneList(std::move(sceneList)) {}

private:
    /// `index` is 0 for the first level past the list.
    virtual Engine::Ref<SceneNode> SamplePastList(size_t index) = 0;

    SceneNodes sceneList;
};

/// Cycles through a second list.
class RepeatLevelSampler : public ILevelSampler {
public:
    RepeatLevelSampler(SceneNodes sceneList, SceneNodes repeatLevelList)
        : ILevelSampler(std::move(sceneList)), repeatLevelList(std::move(repeatLevelList)) {}

private:
    Engine::Ref<SceneNode> SamplePastList(size_t index) override;

    SceneNodes repeatLevelList;
};

/// Each call draws the next scene from a shuffled bag, whatever the level.
class RandomLevelSampler : public ILevelSampler {
public:
    RandomLevelSampler(SceneNodes sceneList, SceneNodes randomBucket);

    static void Shuffle(std::span<int> list);

private:
    void InitRandomIdxList();
    Engine::Ref<SceneNode> SamplePastList(size_t index) override;

    SceneNodes randomBucket;
    std::vector<int> randomIdxList;
};

/// Cycles through the buckets. One bucket may stand at several positions, and is then walked in turn across them.
class MultiListSampler : public ILevelSampler {
public:
    using Buckets = std::vector<std::shared_ptr<const SceneNodes>>;

    MultiListSampler(SceneNodes sceneList, Buckets sceneBuckets)
        : ILevelSampler(std::move(sceneList)), sceneBuckets(std::move(sceneBuckets)) {}

private:
    Engine::Ref<SceneNode> SamplePastList(size_t index) override;

    Buckets sceneBuckets;
};

}  // namespace Morva::SceneManager
