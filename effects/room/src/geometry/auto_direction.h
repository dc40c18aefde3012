// The automatic direction of a head (source or listener) in forward mode: the console turns a
// moving head towards its direction of travel, a few degrees per position change. Offline the
// editor does it in its place, from the head's last positions.
#pragma once

#include <array>
#include <optional>

namespace roomgeo {

// The last up to four distinct positions of a head, newest first.
struct HeadHistory {
  static constexpr int kSize = 4;
  int historyCount = 0;
  std::array<int, kSize> historyX{};
  std::array<int, kSize> historyY{};

  // Remembers (x, y) as the newest position unless it is the newest already; the oldest falls
  // off a full history.
  void remember(int x, int y);
  bool isNewest(int x, int y) const {
    return historyCount > 0 && historyX[0] == x && historyY[0] == y;
  }
};

// The new direction (0 .. 359) of a head facing `direction` that has reached (x, y), turned
// towards its travel from the oldest remembered position; nothing when it does not turn (no
// history, no movement since the newest position, already facing the travel). The turn is at
// most a quarter of the angle and grows with the distance travelled:
//   theta = getDegFirmware(dy, dx), phi = (630 - direction) mod 360,
//   d = (theta - phi + 900) mod 360 - 180,
//   step = min((max(|dx| + |dy|, (dx^2 + dy^2) >> 3) * max(|d|, 40) + 20) / 40, |d| >> 2),
//   at least 1, with the sign of d; direction - step.
std::optional<int> autoDirection(const HeadHistory& history, int x, int y, int direction);

}  // namespace roomgeo
