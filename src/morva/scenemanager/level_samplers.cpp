/*
 * Turns a level number into a scene. GetLevelScene answers from the main list while it lasts, then
 * hands the remaining offset to SamplePastList, which each sampler implements. The repeat and
 * multi-list samplers compute the scene from that offset alone, while the random one uses up a
 * shuffled bag that persists between calls.
 */
#include "morva/scenemanager/level_samplers.h"

#include <numeric>

#include "engine/base/random.h"

namespace Morva::SceneManager {

using Engine::Ref;

namespace {

template <class List>
size_t NonZeroSize(const List& list) {
    if (list.empty()) throw std::out_of_range("There is no scene for a level past the list");
    return list.size();
}

}  // namespace

Ref<SceneNode> ILevelSampler::GetLevelScene(int levelNo) {
    // Has to come first, since a negative index would wrap to a huge size_t.
    if (levelNo < 1) throw std::out_of_range("There is no level " + std::to_string(levelNo));
    const size_t index = levelNo - 1;
    return index < sceneList.size() ? sceneList[index] : SamplePastList(index - sceneList.size());
}

Ref<SceneNode> RepeatLevelSampler::SamplePastList(size_t index) {
    return repeatLevelList[index % NonZeroSize(repeatLevelList)];
}

RandomLevelSampler::RandomLevelSampler(SceneNodes sceneList, SceneNodes randomBucket)
    : ILevelSampler(std::move(sceneList)), randomBucket(std::move(randomBucket)) {
    InitRandomIdxList();
}

void RandomLevelSampler::Shuffle(std::span<int> list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Engine::Random().Range(i, count)]);
}

void RandomLevelSampler::InitRandomIdxList() {
    randomIdxList.resize(randomBucket.size());
    std::iota(randomIdxList.begin(), randomIdxList.end(), 0);
    Shuffle(randomIdxList);
}

Ref<SceneNode> RandomLevelSampler::SamplePastList(size_t) {
    // Refilled only once drained, so each bucket entry comes up once per round. An empty bucket
    // stays empty and throws on the next line.
    if (randomIdxList.empty()) InitRandomIdxList();
    const int drawn = randomIdxList[NonZeroSize(randomIdxList) - 1];
    randomIdxList.pop_back();
    return randomBucket[drawn];
}

Ref<SceneNode> MultiListSampler::SamplePastList(size_t index) {
    const size_t cycle = index / NonZeroSize(sceneBuckets);
    const auto position = sceneBuckets.begin() + static_cast<ptrdiff_t>(index % sceneBuckets.size());
    // With buckets A, B, A, offset 5 is cycle 1, position 2: one A before it plus 1 * 2 gives
    // entry 3 of A, modulo its size. Buckets are matched by pointer, not by content.
    const size_t sameBucketBeforeThisBucketCount = std::count(sceneBuckets.begin(), position, *position);
    const size_t sameBucketCount = std::ranges::count(sceneBuckets, *position);
    const SceneNodes& bucket = **position;
    return bucket[(sameBucketBeforeThisBucketCount + cycle * sameBucketCount) % NonZeroSize(bucket)];
}

}  // namespace Morva::SceneManager
