#include "engine/navigation/crowd.h"

#include <utility>

namespace Engine {
namespace {

constexpr float LookAhead = 0.9f;        // metres between two bodies
constexpr float TimeToContact = 0.3f;    // seconds in which a walker may close a gap
constexpr float StoreyHeight = 1.5f;     // metres; members further apart in height do not meet
constexpr float Sidestep = 0.8f;         // of the speed that a neighbour takes away, this much goes round it
constexpr float ShoulderingLead = 2.0f;  // metres
constexpr int BrakingPasses = 3;
constexpr float GoldenAngle = 2.39996f;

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
    firstInCell.fill(-1);
    nextInCell.resize(members.size());
    for (int i = 0; i < std::ssize(members); ++i)
        nextInCell[i] = std::exchange(FirstIn(CellOf(members[i].position)), i);
}

Vec2i Crowd::CellOf(Vec2 position) const { return glm::floor(position / cellSize); }

void Crowd::FindNeighbours(std::span<const CrowdMember> members, int index) {
    const CrowdMember& self = members[index];
    const Vec2i home = CellOf(self.position);
    const float reach = self.radius + (Walks(self) ? LookAhead : 0);
    neighbours.clear();
    for (int cell = 0; cell < 9; ++cell) {
        for (int i = FirstIn(home + Vec2i(cell % 3 - 1, cell / 3 - 1)); i >= 0; i = nextInCell[i]) {
            const CrowdMember& other = members[i];
            const Vec2 offset = other.position - self.position;
            if (SqrLength(offset) >= (reach + other.radius) * (reach + other.radius)) continue;
            if (i == index || std::abs(other.height - self.height) > StoreyHeight) continue;
            const float distance = glm::length(offset);
            const Vec2 direction = distance > 1e-4f ? offset / distance : PartingDirection(index, i);
            neighbours.push_back({&other, direction, distance - self.radius - other.radius, 0});
        }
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
        const float receding = std::max(0.0f, glm::dot(neighbour.member->velocity, neighbour.direction));
        neighbour.allowed = receding + std::max(0.0f, neighbour.gap) / TimeToContact;
    }
    const auto excessSpeed = [](Vec2 velocity, const Neighbour& neighbour) {
        return std::max(0.0f, glm::dot(velocity, neighbour.direction) - neighbour.allowed);
    };

    Vec2 velocity = self.wish;
    for (const Neighbour& neighbour : neighbours) {
        // Keeping to the side it is already passing on stops it from dithering.
        const Vec2 side(neighbour.direction.y, -neighbour.direction.x);
        const float sign = glm::dot(self.wish + self.velocity, side) >= 0 ? 1 : -1;
        velocity += side * sign * Sidestep * excessSpeed(self.wish, neighbour);
    }
    for (int pass = 0; pass < BrakingPasses; ++pass) {
        for (const Neighbour& neighbour : neighbours)
            velocity -= neighbour.direction * excessSpeed(velocity, neighbour);
    }

    // Hemmed in, it waits rather than backing off or squeezing on.
    float worstExcess = 0;
    for (const Neighbour& neighbour : neighbours) worstExcess = std::max(worstExcess, excessSpeed(velocity, neighbour));
    if (glm::dot(velocity, self.wish) <= 0) return {};
    return Normalized(velocity) * std::clamp(glm::length(velocity) - 2 * worstExcess, 0.0f, glm::length(self.wish));
}

}  // namespace Engine
