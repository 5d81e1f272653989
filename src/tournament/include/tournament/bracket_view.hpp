#pragma once
// How the bracket panel draws a tournament of its size: a four-player tournament on its seven
// places only (four, two, the champion), spread over the panel; the next match's two places
// highlighted; who plays next written on the match button. Only the look changes: the labels
// keep their names and their positions in the bracket.

#include <string>
#include <vector>

#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/ui/text_label.hpp"

namespace cauldron {

class BracketView {
  public:
    /// Remembers where the scene put the fifteen `places` (in bracket order), the first time
    /// only: later calls in the same scene keep the scene's own layout as the reference.
    void Capture(const std::vector<host::Ref<host::TextLabel>>& places);
    /// Shows the places a tournament of `players` uses: all fifteen for eight (or before a
    /// tournament is set up), for four the seven it needs laid out in three columns.
    void Arrange(int players);
    /// Highlights the places `a` and `b` (bracket positions; −1 for none); the rest plain.
    void Highlight(int a, int b);
    /// The match button's text: "Next match" and, when known, the pairing below it.
    static std::string ButtonText(const std::string& playerA, const std::string& playerB);

  private:
    std::vector<host::Ref<host::TextLabel>> places_;
    std::vector<host::Vec3> sceneLayout_;
};

}  // namespace cauldron
