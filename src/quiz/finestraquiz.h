/*
 * FinestraQuiz is a platform::Form whose fields are tied by name to the controls of the layout in
 * the Variante it is given, and the two window classes below differ only in the Variante they
 * pass. StatoQuiz extends the question state handed to catalogue::visualizza with the series count
 * and the times the window shows, and the window keeps one StatoQuiz for its whole life.
 */
#pragma once

// The quiz window: draws a question, takes the pupil's answer from the answer buttons, verifies
// it, times it, counts a series of 96 and restarts. Both quiz windows are this class.

#include "platform/access/announce.h"
#include "platform/forms/named.h"
#include "platform/system/clock.h"
#include "quiz/layoutquiz.h"

#include <QAction>
#include <QtGlobal>

#include <functional>

namespace quiz {

struct StatoQuiz : catalogue::StatoDomanda {
    // Shown in LblOperazione: Form_Load sets 1, each new question adds one, and Ricomincia sets 0
    // just before its new question makes it 1.
    qint16 contaDomande = 0;
    // The clock reading when Verifica is clicked; tempoParziale is the whole seconds since
    // tempoInizio, with a day added when the difference comes out negative, and tempoTotale adds
    // up each tempoParziale.
    float tempoRisposta = 0;
    float tempoParziale = 0;
    float tempoTotale = 0;
};

class FinestraQuiz : public platform::Form {
public:
    // Verifica on the question whose count equals this offers Ricomincia and Fine instead of
    // Visualizza nuova domanda.
    static constexpr qint16 domandePerSerie = 96;

    // terminaProgramma ends the whole program at once (File > Esci); annunci says to a screen
    // reader what the pupil sees change.
    FinestraQuiz(const Variante& variante, const platform::Clock& clock, platform::RandomSource& random,
                 std::function<void()> terminaProgramma, platform::Announcer& annunci);

    const StatoQuiz& stato() const { return stato_; }
    const Variante& variante() const { return variante_; }

protected:
    void Form_Load() override;
    void connectHandlers() override;

private:
    void Risposta_Click(const platform::PushButton& pulsante);
    void lblRisultato_Change();
    void CmdVerifica_Click();
    void CmdOperazione_Click();
    void CmdRicomincia_Click();
    void CmdFine_Click();
    void MnuEsci_Click();

    void estraiDomanda();
    void visualizza();
    void verificaRisposta();
    void nuovaDomanda();
    void abilitaRisposte(bool abilitate);
    void annuncia(const QString& testo);

    // A reference, so the Variante must outlive the window. It is declared before
    // pulsantiRisposta, whose initialiser reads it, because members are initialised in declaration
    // order.
    const Variante& variante_;
    const platform::Clock& clock_;
    platform::RandomSource& random_;
    std::function<void()> terminaProgramma_;
    platform::Announcer& annunci_;
    StatoQuiz stato_;

    // Each string here must match a control name in the variant's layout; the list takes the
    // answer buttons in the order of the variant's answer names.
    platform::NamedList<platform::PushButton> pulsantiRisposta{*this, variante_.pulsantiRisposta};
    platform::Named<platform::PushButton> CmdVerifica{*this, "CmdVerifica"};
    platform::Named<platform::PushButton> CmdOperazione{*this, "CmdOperazione"};
    platform::Named<platform::PushButton> CmdRicomincia{*this, "CmdRicomincia"};
    platform::Named<platform::PushButton> CmdFine{*this, "CmdFine"};
    platform::Named<platform::Frame> Frame2{*this, "Frame2"};
    platform::Named<platform::Label> lblRisultato{*this, "lblRisultato"};
    platform::Named<platform::Label> LblNumero2{*this, "LblNumero2"};
    platform::Named<platform::Label> LblEsito{*this, "LblEsito"};
    platform::Named<platform::Label> LblIstruzione{*this, "LblIstruzione"};
    platform::Named<platform::Label> LblOperazione{*this, "LblOperazione"};
    platform::Named<platform::Label> LblTempoParziale{*this, "LblTempoParziale"};
    platform::Named<platform::Label> LblTempoTotale{*this, "LblTempoTotale"};
    platform::Named<QAction> MnuEsci{*this, "MnuEsci"};
};

class FrmMultipliCapacità : public FinestraQuiz {
public:
    FrmMultipliCapacità(const platform::Clock& clock, platform::RandomSource& random,
                        std::function<void()> terminaProgramma,
                        platform::Announcer& annunci = platform::systemAnnouncer())
        : FinestraQuiz(varianteMultipli, clock, random, std::move(terminaProgramma), annunci) {}
};

class FrmSottomultipliCapacità : public FinestraQuiz {
public:
    FrmSottomultipliCapacità(const platform::Clock& clock, platform::RandomSource& random,
                             std::function<void()> terminaProgramma,
                             platform::Announcer& annunci = platform::systemAnnouncer())
        : FinestraQuiz(varianteSottomultipli, clock, random, std::move(terminaProgramma), annunci) {}
};

} // namespace quiz
