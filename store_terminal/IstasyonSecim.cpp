/*
 * Lets the user pick open production work and hands the chosen quantities to another form as
 * lines. The caller sets gCins, gIstasyonNo, depokod and Tip before showing the dialog, since
 * FormShow loads the list from them. The rows live in one memory table that the grid edits, the
 * search box filters and BtnYazdirClick walks through. That method writes each chosen row field by
 * field to the receiver registered for Tip, and the dialog closes as accepted when it returns
 * true.
 */
#include "store_terminal/IstasyonSecim.h"

#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "stock/movements/StokAramasi.h"
#include "stock/movements/StokSatirAlicisi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/UretimSecimi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace kaspo {

namespace {

// Layout and search choice are loaded and saved under this key; changing it would lose touch with
// what users have stored.
const QString kBolum = QStringLiteral("terminalistasyonsecim");
const QString kBicim = QStringLiteral("###,###.00");

} // namespace

TFIstasyonSecimSui::TFIstasyonSecimSui(QWidget* parent)
    : TFBaseRaporDialog(parent), m_mt(std::make_unique<talvo::MemTable>())
{
    setObjectName(QStringLiteral("FIstasyonSecimSui"));
    setWindowTitle(QStringLiteral("İstasyon Seçim"));
    BtnYazdir->setText(QStringLiteral("Tamam"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    BtnDuzenle->hide();
    auto* root = new QVBoxLayout(cxGroupBox2);
    root->addLayout(talvo::stokAramaSatiri(cxGroupBox2, cbTip, EdDeger));
    // Entry 1 searches StokKod, by the mapping in EdDegerPropertiesChange. FormShow may replace it
    // with the stored choice.
    cbTip->setCurrentIndex(1);

    mt = m_mt.get();
    struct Alan {
        const char* ad;
        const char* baslik;
        QMetaType::Type tip;
        bool gorunur;
    };
    // Each entry makes both a table field and a grid column. The hidden ones are still needed:
    // BtnYazdirClick reads them by name to link the new line to its source.
    const Alan alanlar[] = {
        {"ModelKod", "ModelKod", QMetaType::QString, false},   {"IstasyonNo", "Ist.", QMetaType::QString, true},
        {"FasoncuKod", "Fasoncu", QMetaType::QString, true},   {"MevcutMiktar", "Mev.Mik.", QMetaType::Double, true},
        {"Miktar", "Mik.", QMetaType::Double, true},           {"StokKod", "StokKod", QMetaType::QString, true},
        {"Unvan", "Unvan", QMetaType::QString, true},          {"KaynakHareketNo", "KaynakHareketNo", QMetaType::QString, false},
        {"BarkodNo", "BarkodNo", QMetaType::QString, false},   {"KokuENo", "KokuENo", QMetaType::LongLong, false},
        {"KokuESiraNo", "KokuESiraNo", QMetaType::Int, false},
    };
    dbgTV = new talvo::GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    for (const Alan& a : alanlar) {
        const bool miktar = a.tip == QMetaType::Double;
        mt->addField(QLatin1String(a.ad), QMetaType(a.tip), miktar ? kBicim : QString());
        talvo::GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(a.ad), QLatin1String(a.ad),
                                                QString::fromUtf8(a.baslik), 80);
        c->setVisible(a.gorunur);
        // only the quantity to take is typed
        c->setReadOnly(qstrcmp(a.ad, "Miktar") != 0);
        if (miktar)
            c->setDisplayFormat(kBicim);
    }
    talvo::GridColumn* mik = dbgTV->columnByField(QStringLiteral("Miktar"));
    mik->setFooterSum(true);
    mik->setFooterFormat(kBicim);
    dbgTV->setEditable(true);
    // Rows come from Yukle alone, so each one carries the source key of real work; a row added by
    // hand would have none.
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    dbgTV->setTable(mt);
    root->addWidget(dbgTV, 1);

    talvo::connectGuarded(EdDeger, &QLineEdit::textChanged, this, [this] { EdDegerPropertiesChange(); });
    talvo::connectGuarded(EdDeger, &QLineEdit::returnPressed, this, [this] { EdDegerPropertiesChange(); });
    talvo::connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] {
        if (BtnYazdirClick())
            accept();
    });
    talvo::connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

// Members are destroyed before the base class deletes its child widgets, so without this the grid
// would for a while point to a table that is already gone.
TFIstasyonSecimSui::~TFIstasyonSecimSui()
{
    dbgTV->setTable(nullptr);
}

void TFIstasyonSecimSui::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Yukle();
    // first use: "BarkodNo", whatever the design shows
    talvo::secimDuzeniYukle(Dm->core(), kBolum, this, dbgTV, cbTip, Dm->GridIniYolu());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TFIstasyonSecimSui::FormClose()
{
    TFBaseRaporDialog::FormClose();
    talvo::guarded([this] { talvo::secimDuzeniKaydet(Dm->core(), kBolum, dbgTV, cbTip, Dm->GridIniYolu()); });
}

// Fetches the list before clearing, so a failing query leaves the present rows alone. Miktar is
// deliberately not filled: it stays null, which is how BtnYazdirClick tells an untouched row from
// a typed 0. Loading again drops typed quantities.
void TFIstasyonSecimSui::Yukle()
{
    const QList<UretimSecimSatiri> liste = UretimSecimi(*Dm).liste({gCins, gIstasyonNo, depokod, Tip});
    mt->beginUpdate();
    mt->clear();
    for (const UretimSecimSatiri& r : liste)
        mt->appendRow(QVariantMap{{QStringLiteral("ModelKod"), r.modelKod},
                                  {QStringLiteral("IstasyonNo"), r.istasyonNo},
                                  {QStringLiteral("FasoncuKod"), r.fasoncuKod},
                                  {QStringLiteral("MevcutMiktar"), r.mevcutMiktar},
                                  {QStringLiteral("StokKod"), r.stokKod},
                                  {QStringLiteral("Unvan"), r.unvan},
                                  {QStringLiteral("KaynakHareketNo"), r.kaynakHareketNo},
                                  {QStringLiteral("BarkodNo"), r.barkodNo},
                                  {QStringLiteral("KokuENo"), r.kokuENo},
                                  {QStringLiteral("KokuESiraNo"), r.kokuESiraNo}});
    mt->endUpdate();
}

void TFIstasyonSecimSui::EdDegerPropertiesChange()
{
    // the display only: "Tamam" takes hidden rows too; the text is matched as typed
    const QString deger = EdDeger->text();
    const int i = cbTip->currentIndex();
    // An empty text or a choice outside the three known ones shows all rows again.
    if (deger.isEmpty() || i < 0 || i > 2) {
        mt->setFilter({});
        return;
    }
    talvo::aramaSuz(*mt, i == 0 ? QStringLiteral("BarkodNo") : i == 1 ? QStringLiteral("StokKod") : QStringLiteral("Unvan"), deger,
                    Qt::CaseSensitive);
}

bool TFIstasyonSecimSui::BtnYazdirClick()
{
    // Brings the quantity still being edited into the table; if that fails, the dialog stays open.
    if (!dbgTV->postRow())
        return false;
    // A pass of its own before the first append, so a negative quantity in the last row stops
    // everything while the receiver is still untouched.
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("Miktar")).toDouble() < 0) {
            talvo::Dialogs::showMessage(QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
            return false;
        }
    // Tip selects the receiver. If none is found there is nobody to give lines to, and the dialog
    // simply closes.
    talvo::StokSatirAlicisi* alici = talvo::stokSatirAlicisi(Tip, true);
    if (!alici)
        return true;
    // The goods receipt gets BarkodNo and FasonKod, while other receivers get BMiktar 0 and the
    // currency TL.
    const bool malGiris = Tip == kUMG;
    for (int r = 0; r < mt->rowCount(); ++r) {
        const auto v = [&](const char* f) { return mt->value(r, QLatin1String(f)); };
        // an empty cell is no line; a typed 0 is one
        if (v("Miktar").isNull())
            continue;
        if (!alici->satirBaslat())
            return false;
        {
            // Switches the receiver's autoEdit on for this one line. The old value returns at the
            // end of the block, also when satirKaydet refuses or something throws.
            const QScopedValueRollback oto(alici->autoEdit(), true);
            const auto yaz = [&](const char* f, const QVariant& d) { alici->alanYaz(QLatin1String(f), d); };
            const QString stok = v("StokKod").toString();
            if (malGiris)
                yaz("BarkodNo", v("BarkodNo"));
            yaz("StokKod", stok);
            yaz("Unvan", Dm->GetStokKodUnvanList(stok));
            yaz("ModelKod", v("ModelKod"));
            yaz("Miktar", v("Miktar").toDouble());
            if (!malGiris)
                yaz("BMiktar", 0.0);
            // The row's own key becomes the new line's source. In a station movement this is the
            // key whose quantity the save books, while the line's KaynakHareketNo is made there.
            yaz("OKaynakHareketNo", v("KaynakHareketNo"));
            yaz("PartiNo", QString());
            yaz("UId", v("KokuENo"));
            yaz("USiraNo", v("KokuESiraNo"));
            if (!malGiris)
                yaz("PB", QStringLiteral("TL"));
            if (!alici->satirKaydet())
                return false;
        }
        // Written after the block, with autoEdit already restored, and once per taken row, so the
        // last one wins: rows taken for F1 and then F2 leave F2. Rows without a quantity were
        // skipped above and have no say.
        if (malGiris)
            alici->alanYaz(QStringLiteral("FasonKod"), v("FasoncuKod"));
    }
    return true;
}

} // namespace kaspo
