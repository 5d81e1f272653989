#include "tournament/bracket_view.hpp"

#include <array>
#include <utility>

#include "host/core/object.hpp"
#include "host/ui/image.hpp"

namespace cauldron {

namespace {

constexpr std::size_t kPlaces = 15;
// A four-player bracket: each place it uses and the eight-player place whose spot it takes.
// Its first round stands where the eight's second round does, and so on up: the same
// columns, half as many rows, centred between them.
constexpr std::array<std::pair<int, int>, 7> kFourFrom{
    {{0, 8}, {1, 9}, {2, 10}, {3, 11}, {8, 12}, {9, 13}, {12, 14}}};
// The column each of those places stands in, as an eight-player place of that column.
constexpr std::array<int, 7> kFourColumn{0, 0, 0, 0, 8, 8, 12};

constexpr host::Color kHighlightPlate{1.0f, 0.82f, 0.4f, 1.0f};
constexpr host::Color kPlainPlate{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void BracketView::Capture(const std::vector<host::Ref<host::TextLabel>>& places) {
    places_ = places;
    if (sceneLayout_.size() == places_.size()) {
        return;
    }
    sceneLayout_.clear();
    for (const auto& p : places_) {
        sceneLayout_.push_back(p->GetObject().LocalPosition());
    }
}

void BracketView::Arrange(int players) {
    if (places_.size() != kPlaces || sceneLayout_.size() != kPlaces) {
        return;
    }
    if (players != 4) {
        for (std::size_t i = 0; i < kPlaces; ++i) {
            places_[i]->GetObject().SetLocalPosition(sceneLayout_[i]);
            places_[i]->GetObject().SetActive(true);
        }
        return;
    }
    for (const auto& p : places_) {
        p->GetObject().SetActive(false);
    }
    // Three columns instead of four: shifted by half a column so they sit in the middle.
    const float shift = (sceneLayout_[8].x - sceneLayout_[0].x) * 0.5f;
    for (std::size_t k = 0; k < kFourFrom.size(); ++k) {
        const auto [place, from] = kFourFrom[k];
        const host::Vec3 spot{sceneLayout_[static_cast<std::size_t>(kFourColumn[k])].x + shift,
                              sceneLayout_[static_cast<std::size_t>(from)].y, 0.0f};
        host::Object& o = places_[static_cast<std::size_t>(place)]->GetObject();
        o.SetLocalPosition(spot);
        o.SetActive(true);
    }
}

void BracketView::Highlight(int a, int b) {
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const bool next = static_cast<int>(i) == a || static_cast<int>(i) == b;
        if (auto* plate = places_[i]->GetObject().GetComponent<host::Image>()) {
            plate->color = next ? kHighlightPlate : kPlainPlate;
        }
    }
}

std::string BracketView::ButtonText(const std::string& playerA, const std::string& playerB) {
    if (playerA.empty() || playerB.empty()) {
        return "Next match";
    }
    return "Next match\n" + playerA + " vs " + playerB;
}

}  // namespace cauldron
