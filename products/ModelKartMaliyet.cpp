// The model card's cost sheet events: amounts and totals on every edit, the material and
// subcontractor lookups, the prices from a code and the currency change with the card's rates.
#include "products/ModelKart.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"
#include "shell/Screens.h"

#include <QDialog>
#include <QScopedValueRollback>
#include <memory>

namespace talvo {

namespace {

const QString kTL = QStringLiteral("TL");

} // namespace

// Connects the cost tables to their recalculation. It is meant to run once per card: lambda
// connections are not merged, so a second call would handle each edit twice.
void TFModelKart::izgaralariBagla()
{
    for (int g = 0; g < 4; ++g) {
        MemTable* t = maliyet->grupAt(g);
        // the currency before the user's change, for the conversion
        if (g < 3)
            t->addField(QStringLiteral("OncekiPB"));
        connect(t, &MemTable::valueChanged, this, [this, t](int row, int field) { satirDegisti(t, row, field); });
    }
    connect(maliyet->mtIstasyon, &MemTable::valueChanged, this,
            [this](int row, int field) { satirDegisti(maliyet->mtIstasyon, row, field); });
    connect(maliyet->mtToplam, &MemTable::valueChanged, this, [this](int, int field) {
        // Only an edited Tutar counts here. m_icDegisim is raised around ToplamDuzenle so that the
        // totals it writes do not come back into this handler.
        if (m_icDegisim || maliyet->mtToplam->field(field).name != QLatin1String("Tutar"))
            return;
        if (edtModelKod->text().trimmed().isEmpty())
            return;
        m_icDegisim = true;
        guarded([this] { maliyet->ToplamDuzenle(); });
        m_icDegisim = false;
    });
}

// Central handler for edits in the four cost groups and the station table. While m_icDegisim is
// set, the writes made by the handlers below return at once, so each of them must fill every
// dependent field itself. The station table gets an empty tip and therefore goes straight to the
// recalculation.
void TFModelKart::satirDegisti(MemTable* t, int row, int field)
{
    if (m_icDegisim)
        return;
    const QString alan = t->field(field).name;
    const QString tip = t == maliyet->mtHamMadde ? QStringLiteral("H")
                        : t == maliyet->mtYardimci ? QStringLiteral("Y")
                        : t == maliyet->mtAmbalaj  ? QStringLiteral("A")
                        : t == maliyet->mtGenelGider ? QStringLiteral("G")
                                                     : QString();
    m_icDegisim = true;
    guarded([&] {
        if (alan == QLatin1String("Kod") && tip != QLatin1String("G") && !tip.isEmpty())
            kodDegisti(t, tip, row);
        else if (alan == QLatin1String("PB") && tip != QLatin1String("G") && !tip.isEmpty())
            pbDegisti(t, tip, row);
        else if (alan == QLatin1String("Unsur") && tip == QLatin1String("Y"))
            yardimciUnsurDegisti(row);
        // Runs after the field's own handler, so it calculates with the new price and currency.
        // Unvan and OncekiPB carry no amount and need no recalculation, and without a model code
        // nothing is calculated.
        if (!edtModelKod->text().trimmed().isEmpty() && alan != QLatin1String("Unvan") && alan != QLatin1String("OncekiPB"))
            maliyet->Hesapla();
    });
    m_icDegisim = false;
}

// The name follows the code in every case, and an empty code clears it. The price is looked up
// just for a line without one: a line with BF 12 keeps 12 when its code changes.
void TFModelKart::kodDegisti(MemTable* t, const QString& tip, int row)
{
    const QString kod = t->value(row, QStringLiteral("Kod")).toString();
    t->setValue(row, QStringLiteral("Unvan"), kod.isEmpty() ? QString() : Dm->GetModelKodUnvanList(kod));
    if (AutoEdit || t->value(row, QStringLiteral("BF")).toDouble() > 0 || kod.isEmpty())
        return;
    // The price list is asked first, in the line's currency. A result of 0 counts as no price and
    // leads to the model's own cost.
    const double bf = Dm->GetKumasModelMaliyetList(kod, t->value(row, QStringLiteral("PB")).toString());
    if (bf != 0) {
        t->setValue(row, QStringLiteral("BF"), bf);
        return;
    }
    GridView* grid = tip == QLatin1String("H") ? dbgHamMaddeDBTV : tip == QLatin1String("Y") ? dbgYardimciDBTV : dbgAmbalajDBTV;
    // ModelMaliyet works on the grid's current row, so the edited row has to be made current
    // first.
    grid->setCurrentRow(row);
    ModelMaliyet(tip, kod);
}

// Prices the current line from the stored cost totals of the model with this code. With no current
// row or an unknown model the line stays untouched.
void TFModelKart::ModelMaliyet(const QString& pTip, const QString& PKod)
{
    MemTable* t = maliyet->grup(pTip);
    GridView* grid = pTip == QLatin1String("H") ? dbgHamMaddeDBTV : pTip == QLatin1String("Y") ? dbgYardimciDBTV : dbgAmbalajDBTV;
    const int row = grid->currentRow();
    if (!t || row < 0)
        return;
    ModelKartVerisi m;
    if (!m_servis.modelOku(PKod, m))
        return;
    double bf = 0;
    // without the buying rates the model's cost cannot be told in the line's currency:
    // the price stays as it is
    if (MaliyetSayfasi::modeldenBF({m.mal_toptutar[0], m.mal_toptutar[1], m.mal_toptutar[2]},
                                   t->value(row, QStringLiteral("PB")).toString(), Dm->KurAlisUsd, Dm->KurAlisEur, &bf))
        t->setValue(row, QStringLiteral("BF"), bf);
}

void TFModelKart::kurGerekli(const QString& para)
{
    // A reference to the card's own rate, so a rate found once is stored there and later calls
    // return early. Any currency other than USD is taken as EUR.
    double& kur = para == QLatin1String("USD") ? maliyet->KurSatisUsd : maliyet->KurSatisEur;
    if (kur > 0)
        return;
    // the rate lookup asks to define a missing rate, or stops (Abort)
    kur = kartKuru(para, true);
}

// Finds the rate by the MetaKartKurTipi setting: types 1 and 4 use the card's date, type 3 the
// fixed rates, others the date from GetSqlDate. With sor false nothing is asked or thrown for a
// missing fixed rate, and 0 means there is none.
double TFModelKart::kartKuru(const QString& para, bool sor)
{
    QDate tarih = TDm::GetSqlDate();
    switch (Dm->MetaKartKurTipi) {
    case 1:
    case 4:
        // An unreadable card date is no error here; tarih keeps the date from GetSqlDate.
        try {
            tarih = fmt::strToDate(EdtTarih->text());
        } catch (const ConvertError&) {
        }
        break;
    case 3: {
        // the company's fixed rates; one that is not defined is never taken as 0 or 1
        double r = 0;
        try {
            // Key 1 holds the USD rate and key 2 is read for any other currency. Unreadable text
            // leaves r at 0 and so counts as not defined.
            r = fmt::readStoredNumber(Dm->glbSLSabitKur.value(para == QLatin1String("USD") ? 1 : 2));
        } catch (const ConvertError&) {
        }
        if (!(r > 0) && sor)
            throw Error(para + QStringLiteral(" Sabit Kuru Tanımlı Değil."));
        return r > 0 ? r : 0;
    }
    default: break;
    }
    return sor ? Dm->KurBul(tarih, para) : m_servis.kayitliKur(tarih, para);
}

// Converts the line's price when its currency changes. By now PB already holds the new currency,
// so the old one has to come from OncekiPB, which must match PB after every completed change.
void TFModelKart::pbDegisti(MemTable* t, const QString& tip, int row)
{
    const QString yeni = t->value(row, QStringLiteral("PB")).toString();
    const QString eski = t->value(row, QStringLiteral("OncekiPB")).toString();
    (tip == QLatin1String("H") ? OncekiHmdPb : tip == QLatin1String("Y") ? OncekiYrdPb : OncekiAmbPb) = eski;
    // Under AutoEdit, or when the currency is the same, the price is left alone and just the
    // remembered currency is brought up to date.
    if (AutoEdit || yeni == eski) {
        t->setValue(row, QStringLiteral("OncekiPB"), yeni);
        return;
    }
    try {
        // Without a price there is nothing to convert, so the line is priced afresh from its code
        // in the new currency.
        if (!(t->value(row, QStringLiteral("BF")).toDouble() > 0)) {
            kodDegisti(t, tip, row);
        } else {
            // Each pass obtains one missing rate and asks again, since a change between two
            // foreign currencies can need both. A rate lookup that throws leaves the loop before
            // BF is written.
            for (QString eksik = MaliyetSayfasi::eksikKur(eski, yeni, maliyet->KurSatisUsd, maliyet->KurSatisEur);
                 !eksik.isEmpty(); eksik = MaliyetSayfasi::eksikKur(eski, yeni, maliyet->KurSatisUsd, maliyet->KurSatisEur))
                kurGerekli(eksik);
            const double bf = MaliyetSayfasi::pbDonustur(t->value(row, QStringLiteral("BF")).toDouble(), eski, yeni,
                                                         maliyet->KurSatisUsd, maliyet->KurSatisEur);
            t->setValue(row, QStringLiteral("BF"), bf);
            // The amount is written here because m_icDegisim keeps this BF write from being
            // handled: a converted price of 3 with Miktar 2 gives 6.
            t->setValue(row, QStringLiteral("Tutar"), bf * t->value(row, QStringLiteral("Miktar")).toDouble());
        }
    } catch (...) {
        // no rate, no change: the line keeps its currency
        t->setValue(row, QStringLiteral("PB"), eski);
        throw;
    }
    t->setValue(row, QStringLiteral("OncekiPB"), yeni);
}

// Fills an auxiliary line from the card's cost template when its element changes. The first
// template row of type Y with the same element wins and overwrites code, quantity, price and
// currency. An empty element leaves the line as it is.
void TFModelKart::yardimciUnsurDegisti(int row)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    MemTable* t = maliyet->mtYardimci;
    const QString unsur = t->value(row, QStringLiteral("Unsur")).toString();
    if (unsur.isEmpty())
        return;
    for (const MaliyetSablonSatiri& s : m_sablon) {
        if (s.unsurtip == QLatin1String("Y") && s.unsur == unsur) {
            t->setValue(row, QStringLiteral("Kod"), s.kod);
            t->setValue(row, QStringLiteral("Miktar"), s.miktar);
            t->setValue(row, QStringLiteral("BF"), s.bf);
            t->setValue(row, QStringLiteral("PB"), s.pb);
            // OncekiPB is set together with PB, because pbDegisti does not run for this write; a
            // stale value would make the next currency change convert from the wrong currency.
            t->setValue(row, QStringLiteral("OncekiPB"), s.pb);
            t->setValue(row, QStringLiteral("Tutar"), s.bf * s.miktar);
            t->setValue(row, QStringLiteral("Unvan"), s.kod.isEmpty() ? QString() : Dm->GetModelKodUnvanList(s.kod));
            return;
        }
    }
    // An element the template lacks clears the line to zero amounts in TL, so nothing of the
    // previous element stays in the cost.
    t->setValue(row, QStringLiteral("Kod"), QString());
    t->setValue(row, QStringLiteral("Miktar"), 0.0);
    t->setValue(row, QStringLiteral("BF"), 0.0);
    t->setValue(row, QStringLiteral("PB"), kTL);
    t->setValue(row, QStringLiteral("OncekiPB"), kTL);
    t->setValue(row, QStringLiteral("Tutar"), 0.0);
}

// Opens the weight calculation for the current raw-material line and takes its result as the
// quantity. A result of 0, also what a window without a Gramaj property gives, leaves Miktar
// unchanged.
void TFModelKart::GramajHesapla()
{
    const int row = dbgHamMaddeDBTV->currentRow();
    if (row < 0)
        return;
    Gramaj = 0;
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFGramajHesap"), this));
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Gramaj Hesaplama")));
        return;
    }
    // the calculation works on this model's element and hands its stored result back
    w->setProperty("ModelKod", edtModelKod->text().trimmed());
    w->setProperty("Unsur", maliyet->mtHamMadde->value(row, QStringLiteral("Unsur")).toString());
    if (auto* d = qobject_cast<QDialog*>(w.get()))
        nitelik::modalGoster(d);
    // Read while the window still exists; the unique_ptr deletes it at the end of the method.
    Gramaj = w->property("Gramaj").toDouble();
    if (Gramaj > 0)
        maliyet->mtHamMadde->setValue(row, QStringLiteral("Miktar"), Gramaj);
}

// Material lookup for the current line of one group, while adding or changing. The settings key
// contains the grid's name, so the three grids do not share one entry.
void TFModelKart::KodAra(const QString& tip)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    GridView* grid = tip == QLatin1String("H") ? dbgHamMaddeDBTV : tip == QLatin1String("Y") ? dbgYardimciDBTV : dbgAmbalajDBTV;
    MemTable* t = maliyet->grup(tip);
    const int row = grid->currentRow();
    if (row < 0)
        return;
    const QString anahtar = objectName() + QLatin1Char('.') + grid->objectName() + QStringLiteral("Kod");
    if (!arabulKayitli(*Dm, anahtar,
                       m_servis.malzemeAramaSql(CinsKod, t->value(row, QStringLiteral("Unsur")).toString()),
                       QStringLiteral("modelkod;unvan"), QStringLiteral("100,150"), t->value(row, QStringLiteral("Kod")).toString()))
        return;
    // m_icDegisim is not set here, so satirDegisti handles this write and kodDegisti looks up the
    // name and price. For raw materials the name from the lookup is then written over that one.
    t->setValue(row, QStringLiteral("Kod"), Dm->gvListeleReturn1);
    if (tip == QLatin1String("H"))
        t->setValue(row, QStringLiteral("Unvan"), Dm->gvListeleReturn2);
}

void TFModelKart::dbgTVIstasyonVFasonPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    MemTable* t = maliyet->mtIstasyon;
    const int row = dbgTVIstasyon->currentRow();
    if (row < 0)
        return;
    // The subcontractor search is built from the line's station, so a line without one is turned
    // back with a message.
    const QString istasyon = t->value(row, QStringLiteral("Istasyon")).toString();
    if (istasyon.trimmed().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Lütfen İstasyon Seçiniz!"));
        return;
    }
    const QString anahtar = objectName() + QStringLiteral(".dbgTVIstasyonVFason");
    if (arabulKayitli(*Dm, anahtar, m_servis.fasoncuAramaSql(istasyon, CinsKod), QStringLiteral("paketcikod"),
                      QStringLiteral("60,120"),
                      t->value(row, QStringLiteral("VFason")).toString()))
        t->setValue(row, QStringLiteral("VFason"), Dm->gvListeleReturn1);
}

// Runs a load with the edit handlers silenced; the rollback restores the flag even if the load
// throws. Afterwards OncekiPB is set to PB on each row of the three material groups, since no
// handler did it during the load. A line loaded in USD is then converted from USD at its first
// currency change.
void TFModelKart::sessizYukle(const std::function<void()>& yukle)
{
    const QScopedValueRollback<bool> ic(m_icDegisim, true);
    yukle();
    for (int g = 0; g < 3; ++g) {
        MemTable* t = maliyet->grupAt(g);
        for (int r = 0; r < t->rowCount(); ++r)
            t->setValue(r, QStringLiteral("OncekiPB"), t->value(r, QStringLiteral("PB")));
    }
}

} // namespace talvo
