#pragma once

// What the tests of the program share besides the windows' support: a stand-in for what is said
// to a screen reader, and the application set up with accessibility as the program sets it up.

#include "catalogue/lettura.h"
#include "platform/access/accessibility.h"
#include "platform/access/announce.h"
#include "support/forms.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace support {

// Keeps what the program says to a screen reader, until taken.
class StandInAnnouncer final : public platform::Announcer {
public:
    void announce(QWidget* window, const QString& text) override { said.push_back({window, text}); }
    // The texts said since the last call, each checked to be said on behalf of window.
    QStringList take(const QWidget* window) {
        QStringList texts;
        for (const auto& [w, t] : said) {
            if (w != window)
                texts << QStringLiteral("(said on behalf of another window) ") + t;
            else
                texts << t;
        }
        said.clear();
        return texts;
    }
    std::vector<std::pair<QWidget*, QString>> said;
};

// What the program sets up before its first window, the reading of its texts for assistive
// technology included.
inline void setUpApplication() {
    setUpQuietApplication();
    platform::setUpAccessibility(catalogue::comeSiLegge);
}

} // namespace support
