#pragma once

// The information window: the author's web and e-mail addresses, at the top centre of the screen.

#include "platform/access/announce.h"
#include "platform/forms/named.h"

namespace shell {

class FrmWWW : public platform::Form {
public:
    // annunci says the two lines to a screen reader as the window shows them.
    explicit FrmWWW(platform::Announcer& annunci);

protected:
    void Form_Load() override;
    void connectHandlers() override;

private:
    void Form_Click();
    void centraEtichetta(platform::Label& etichetta, float larghezzaFinestra);

    platform::Announcer& annunci_;

    platform::Named<platform::Label> Label1{*this, "Label1"};
    platform::Named<platform::Label> Label2{*this, "Label2"};
};

} // namespace shell
