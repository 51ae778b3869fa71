#include "engine/navigation/crowd.h"

#include <bit>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {
namespace {

constexpr float LookAhead = 0.9f;        // metres between two bodies
constexpr float TimeToContact = 0.3f;    // seconds in which a walker may close a gap
constexpr float StoreyHeight = 1.5f;     // metres; members further apart in height do not meet
constexpr float Sidestep = 0.8f;         // of the speed that a neighbour takes away, this much goes round it
constexpr float ShoulderingLead = 2.0f;  // metres
constexpr int BrakingPasses = 3;
constexpr float GoldenAngle = 2.39996f;

/// a > b ? a : b, which is std::max(b, a), and is worked out without a branch where the processor can. Whether a
/// neighbour recedes, or is apart, is a toss-up in a dense crowd, and a branch on it is mispredicted half the time.
float Larger(float a, float b) {
#if defined(__SSE2__)
    return _mm_cvtss_f32(_mm_max_ss(_mm_set_ss(a), _mm_set_ss(b)));
#else
    return a > b ? a : b;
#endif
}

/// `value` with its sign flipped where `flip` is set: a choice of sign without a branch.
Vec2 FlipSign(Vec2 value, bool flip) {
    const uint32_t sign = flip ? 0x80000000u : 0;
    return {std::bit_cast<float>(std::bit_cast<uint32_t>(value.x) ^ sign),
            std::bit_cast<float>(std::bit_cast<uint32_t>(value.y) ^ sign)};
}

bool Walks(const CrowdMember& member) { return member.wish != Vec2(); }

/// Someone who means to get much nearer pushes through those who already stand, who could otherwise seal a passage.
bool Shoulders(const CrowdMember& walker, const CrowdMember& other) {
    return Walks(walker) && !Walks(other) && walker.stoppingDistance + ShoulderingLead < other.stoppingDistance;
}

/// Of two walkers only one gives way, so that they cannot wait for each other for ever.
bool GivesWay(const CrowdMember& self, const CrowdMember& other) {
    if (!Walks(other)) return !Shoulders(self, other);
    return std::pair(other.remaining, &other) < std::pair(self.remaining, &self);  // both lie in one array
}

/// How much of an overlap `self` must undo. Those who stand are not pushed about by those who walk.
float ShareOfOverlap(const CrowdMember& self, const CrowdMember& other) {
    if (Walks(self) == Walks(other) || Shoulders(self, other) || Shoulders(other, self)) return 0.5f;
    return Walks(self) ? 1 : 0;
}

/// For two members on the same spot; opposite when they are swapped.
Vec2 PartingDirection(int self, int other) {
    const float angle = GoldenAngle * static_cast<float>(self + other);
    return Vec2(std::cos(angle), std::sin(angle)) * (self < other ? 1.0f : -1.0f);
}

}  // namespace

std::span<const CrowdAdvice> Crowd::Advise(std::span<const CrowdMember> members) {
    advice.clear();
    if (!members.empty()) FillGrid(members);
    for (int i = 0; i < std::ssize(members); ++i) {
        FindNeighbours(members, i);
        const Vec2 overlap = Overlap(members[i]);
        advice.push_back({Steer(members[i]), overlap});
    }
    return advice;
}

void Crowd::FillGrid(std::span<const CrowdMember> members) {
    cellSize = 2 * std::ranges::max(members, {}, &CrowdMember::radius).radius + LookAhead;
    // Count each cell's members, sum the counts to where each cell ends, then place the members from the last place of
    // their cell backwards: each cell then starts where its last member went. The sums run from the first cell that
    // holds a member to the last; the cells before start at 0, and those after at the end.
    cellStart.fill(0);
    homeCell.resize(members.size());
    int first = std::ssize(cellStart);
    int last = 0;
    for (int i = 0; i < std::ssize(members); ++i) {
        const Vec2i cell = CellOf(members[i].position);
        const int home = homeCell[i] = CellIndex(cell.x, cell.y);
        ++cellStart[home];
        first = std::min(first, home);
        last = std::max(last, home);
    }
    int placesSoFar = 0;
    for (int cell = first; cell <= last; ++cell) cellStart[cell] = placesSoFar += cellStart[cell];
    std::fill(cellStart.begin() + last + 1, cellStart.end(), placesSoFar);

    const size_t places = members.size() + 3;
    for (auto* column : {&placedX, &placedY, &placedHeight, &placedRadius}) column->assign(places, 0);
    placedIndex.assign(places, 0);
    for (int i = 0; i < std::ssize(members); ++i) {
        const CrowdMember& member = members[i];
        const int place = --cellStart[homeCell[i]];
        placedX[place] = member.position.x;
        placedY[place] = member.position.y;
        placedHeight[place] = member.height;
        placedRadius[place] = member.radius;
        placedIndex[place] = i;
    }
    withinReach.resize(places);
}

Vec2i Crowd::CellOf(Vec2 position) const { return glm::floor(position / cellSize); }

void Crowd::FindNeighbours(std::span<const CrowdMember> members, int index) {
    const CrowdMember& self = members[index];
    const float reach = self.radius + (Walks(self) ? LookAhead : 0);

    // The nine cells round its own, row by row, and in a row from left to right. The three cells of a row are one run
    // of places, unless the row wraps round between them.
    std::array<std::pair<int, int>, 9> runs;
    int numberOfRuns = 0;
    const int homeX = homeCell[index] % GridSide;
    const int homeY = homeCell[index] / GridSide;
    for (int row = homeY - 1; row <= homeY + 1; ++row) {
        const int left = CellIndex(homeX - 1, row);
        const int right = CellIndex(homeX + 1, row);
        if (left < right) {
            runs[numberOfRuns++] = {cellStart[left], cellStart[right + 1]};
        } else {
            for (int column = homeX - 1; column <= homeX + 1; ++column) {
                const int cell = CellIndex(column, row);
                runs[numberOfRuns++] = {cellStart[cell], cellStart[cell + 1]};
            }
        }
    }

    // Whether a member lies within reach is a toss-up in a dense crowd, so each is written down and counted only if it
    // does, rather than branched on. The tests are those of one member at a time, bit for bit.
    int found = 0;
    for (int run = 0; run < numberOfRuns; ++run) {
        const auto [begin, end] = runs[run];
#if defined(__SSE2__)
        const __m128 selfX = _mm_set1_ps(self.position.x);
        const __m128 selfY = _mm_set1_ps(self.position.y);
        const __m128 selfHeight = _mm_set1_ps(self.height);
        const __m128 reaches = _mm_set1_ps(reach);
        const __m128 storey = _mm_set1_ps(StoreyHeight);
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        const __m128i selfIndex = _mm_set1_epi32(index);
        for (int place = begin; place < end; place += 4) {
            const __m128 x = _mm_sub_ps(_mm_loadu_ps(&placedX[place]), selfX);
            const __m128 y = _mm_sub_ps(_mm_loadu_ps(&placedY[place]), selfY);
            const __m128 meeting = _mm_add_ps(reaches, _mm_loadu_ps(&placedRadius[place]));
            const __m128 near =
                _mm_cmpnge_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(meeting, meeting));
            const __m128 apart = _mm_and_ps(_mm_sub_ps(_mm_loadu_ps(&placedHeight[place]), selfHeight), magnitude);
            const __m128 level = _mm_cmpngt_ps(apart, storey);
            const __m128i indices = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&placedIndex[place]));
            const __m128 other = _mm_castsi128_ps(_mm_cmpeq_epi32(indices, selfIndex));
            const int meets =
                _mm_movemask_ps(_mm_andnot_ps(other, _mm_and_ps(near, level))) & ((1 << std::min(end - place, 4)) - 1);
            for (int lane = 0; lane < 4; ++lane) {
                withinReach[found] = placedIndex[place + lane];
                found += (meets >> lane) & 1;
            }
        }
#else
        for (int place = begin; place < end; ++place) {
            const Vec2 offset = Vec2(placedX[place], placedY[place]) - self.position;
            const float meeting = reach + placedRadius[place];
            const bool near = !(SqrLength(offset) >= meeting * meeting);
            const bool level = !(std::abs(placedHeight[place] - self.height) > StoreyHeight);
            withinReach[found] = placedIndex[place];
            found += static_cast<int>(near & level & (placedIndex[place] != index));
        }
#endif
    }

    neighbours.clear();
    for (int k = 0; k < found; ++k) {
        const int i = withinReach[k];
        const CrowdMember& other = members[i];
        const Vec2 offset = other.position - self.position;
        const float distance = glm::length(offset);
        const Vec2 direction = distance > 1e-4f ? offset / distance : PartingDirection(index, i);
        neighbours.push_back({&other, direction, distance - self.radius - other.radius, 0});
    }
}

Vec2 Crowd::Overlap(const CrowdMember& self) const {
    Vec2 overlap;
    for (const Neighbour& neighbour : neighbours) {
        if (neighbour.gap < 0) overlap += neighbour.direction * neighbour.gap * ShareOfOverlap(self, *neighbour.member);
    }
    return overlap;
}

Vec2 Crowd::Steer(const CrowdMember& self) {
    if (!Walks(self)) return {};
    std::erase_if(neighbours, [&](const Neighbour& neighbour) { return !GivesWay(self, *neighbour.member); });
    for (Neighbour& neighbour : neighbours) {
        const float receding = Larger(glm::dot(neighbour.member->velocity, neighbour.direction), 0);
        neighbour.allowed = receding + Larger(neighbour.gap, 0) / TimeToContact;
    }
    // A branch, unlike Larger: in the braking passes each excess waits on the one before, and a branch that is mostly
    // right lets the next begin at once.
    const auto excessSpeed = [](Vec2 velocity, const Neighbour& neighbour) {
        return std::max(0.0f, glm::dot(velocity, neighbour.direction) - neighbour.allowed);
    };

    Vec2 velocity = self.wish;
    for (const Neighbour& neighbour : neighbours) {
        // Keeping to the side it is already passing on stops it from dithering.
        const Vec2 side(neighbour.direction.y, -neighbour.direction.x);
        const Vec2 passing = FlipSign(side, !(glm::dot(self.wish + self.velocity, side) >= 0));
        velocity += passing * Sidestep * excessSpeed(self.wish, neighbour);
    }
    for (int pass = 0; pass < BrakingPasses; ++pass) {
        bool braked = false;
        for (const Neighbour& neighbour : neighbours) {
            const float excess = excessSpeed(velocity, neighbour);
            velocity -= neighbour.direction * excess;
            braked |= excess > 0;
        }
        // A pass that took nothing off leaves the next nothing to take off, and every bit as it is.
        if (!braked) break;
    }

    // Hemmed in, it waits rather than backing off or squeezing on.
    float worstExcess = 0;
    for (const Neighbour& neighbour : neighbours) worstExcess = Larger(excessSpeed(velocity, neighbour), worstExcess);
    if (glm::dot(velocity, self.wish) <= 0) return {};
    return Normalized(velocity) * std::clamp(glm::length(velocity) - 2 * worstExcess, 0.0f, glm::length(self.wish));
}

}  // namespace Engine
