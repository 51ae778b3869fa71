// Frame-rate figures over the last frames.
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Morva::DevelopmentUI {

/// Full, it overwrites its oldest entry.
template <class T>
class RingBuffer {
public:
    /// Throws for a `size` below 1.
    explicit RingBuffer(int size) : buffer(RequireCapacity(size)), capacity(size) {}

    void Add(T item) {
        buffer[tail] = std::move(item);
        tail = (tail + 1) % capacity;
        if (count == capacity) {
            head = (head + 1) % capacity;
        } else {
            ++count;
        }
    }

    /// 0 is the oldest.
    const T& operator[](int index) const {
        if (index < 0 || index >= count) throw std::out_of_range("The ring buffer has no such entry");
        return buffer[(head + index) % capacity];
    }

    int Count() const { return count; }

private:
    static size_t RequireCapacity(int size) {
        if (size < 1)
            throw std::invalid_argument("A ring buffer holds at least one entry, not " + std::to_string(size));
        return static_cast<size_t>(size);
    }

    std::vector<T> buffer;
    int head = 0;
    int tail = 0;
    int capacity;
    int count = 0;
};

struct FPSSample {
    int nFrames = 0;
    int meanFPS = 0;
    int minFPS = 0;
    int maxFPS = 0;
    int medianFPS = 0;
};

class FPSSampler {
public:
    /// Frame times are clamped to the range, in seconds; `defaultFPS` stands for every figure while none is kept.
    FPSSampler(int bufferSize, int defaultFPS, float minAllowedDeltaTime, float maxAllowedDeltaTime)
        : deltaTimes(bufferSize),
          medianFPSCalculationBuffer(bufferSize),
          minAllowedDeltaTime(minAllowedDeltaTime),
          maxAllowedDeltaTime(maxAllowedDeltaTime),
          defaultFPS(defaultFPS) {}

    /// What both the display and the console keep: 100 frames, clamped to 1 to 1000 frames a second.
    static FPSSampler Default() { return FPSSampler(100, 30, 0.001f, 1.0f); }

    void Update(float deltaTime) { deltaTimes.Add(std::clamp(deltaTime, minAllowedDeltaTime, maxAllowedDeltaTime)); }

    /// Over the oldest `nFrames` that are kept. Allocates nothing.
    FPSSample Sample(int nFrames) {
        const int n = std::min(nFrames, deltaTimes.Count());
        if (n <= 0) return {0, defaultFPS, defaultFPS, defaultFPS, defaultFPS};
        double sum = 0;
        for (int i = 0; i < n; ++i) sum += medianFPSCalculationBuffer[i] = deltaTimes[i];
        std::sort(medianFPSCalculationBuffer.begin(), medianFPSCalculationBuffer.begin() + n);
        // The rate of the mean time, not the mean of the rates; for an even count, the upper middle entry.
        return {n, FPS(sum / n), FPS(medianFPSCalculationBuffer[n - 1]), FPS(medianFPSCalculationBuffer[0]),
                FPS(medianFPSCalculationBuffer[n / 2])};
    }

private:
    /// Halves go to the even neighbour.
    static int FPS(double seconds) { return static_cast<int>(std::nearbyint(1 / seconds)); }

    RingBuffer<double> deltaTimes;
    std::vector<double> medianFPSCalculationBuffer;
    float minAllowedDeltaTime;
    float maxAllowedDeltaTime;
    int defaultFPS;
};

}  // namespace Morva::DevelopmentUI
