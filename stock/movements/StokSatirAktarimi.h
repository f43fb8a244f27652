#pragma once
// The caller codes of the two stock-selection dialogs as one table (which dialog serves a
// code, the fields it writes into its caller's lines) and the transfer of the chosen rows
// through the code's receiver (StokSatirAlicisi).
#include "core/IleriBildirimler.h"
#include "stock/movements/StokSatirAlicisi.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

namespace talvo {

enum class SecimKaynagi { DepoMevcudu, StokKarti };

// What a code writes beyond the common fields, where its steps differ.
enum class SatirOzel { Yok, Satis, SatisIade, SatinAlma, Degisim, Sarf, Fatura, UretimEmri, Fiyatli };

// Whose caller codes: the store terminal has screens of its own behind some of the main
// program's codes ("SATIS", "NAKIL"), so each program has its table and its receivers.
enum class SeciciProgram { Talvo, Terminal };

struct SatirKodu {
    const char* kod;
    const char* tablo;        // the caller's line table
    bool depoMevcudu;         // served by the warehouse-stock dialog (the stock-card one serves all)
    const char* unvanAlani;   // the stock title's field
    bool parti;               // writes `PartiNo`
    QList<QPair<const char*, QVariant>> sabitler;   // fixed values (`SiparisNo` 0, currency "TL" ...)
    const char* kdvOrani;     // "satis" / "alis": `KdvOran` from the default rates; "" none
    SatirOzel ozel;
    char cinsBayragi;         // kinds listed without warehouse: 'U' producible, 'A' purchasable,
                              // 'S' sellable, '*' every kind
};

const QList<SatirKodu>& satirKodlari(SeciciProgram program = SeciciProgram::Talvo);
// Without regard to letter case; nullptr for a code outside the program's table.
const SatirKodu* satirKodu(const QString& gHT, SeciciProgram program = SeciciProgram::Talvo);

// One chosen row of a dialog.
struct SecilenSatir {
    QString modelKod, modelUnvan, stokKod, unvan, barkod, partiNo;
    double miktar = 0;
};

// Writes one row into the receiver by the code's steps; false when the receiver refused.
bool satirAktar(TDm& dm, const SatirKodu& kod, StokSatirAlicisi& alici, const SecilenSatir& s, SecimKaynagi kaynak);

// The transfer of a dialog: every row of `liste` (storage order, filters ignored) whose
// "Miktar" is 1 or more, through the receiver of gHT. A refusal stops it and returns false;
// the rows transferred before it get "Miktar" 0, so the next "TAMAM" skips them. A code
// without a receiver, or one the dialog does not serve, writes nothing and returns true.
bool satirlariAktar(TDm& dm, const QString& gHT, MemTable& liste, SecimKaynagi kaynak,
                    const std::function<SecilenSatir(int row)>& satir,
                    SeciciProgram program = SeciciProgram::Talvo);

// What the two stock-selection dialogs have alike: the search row over the list, and the
// program that opened them (the store terminal has a layout section of its own).
class StokSecimOrtak {
public:
    QComboBox* cbTip = nullptr;
    QLineEdit* EdDeger = nullptr;
    QLabel* ImgResim = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;

    bool terminal() const { return m_program == SeciciProgram::Terminal; }

protected:
    StokSecimOrtak(QString bolum, QString terminalBolum)
        : m_bolum(std::move(bolum)), m_terminalBolum(std::move(terminalBolum))
    {
    }
    QString bolum() const { return terminal() ? m_terminalBolum : m_bolum; }
    // the terminal keeps every user's search column in Grid.ini, the layouts per user
    QString aramaYolu() const;

    SeciciProgram m_program = SeciciProgram::Talvo;

private:
    QString m_bolum, m_terminalBolum;
};

} // namespace talvo
