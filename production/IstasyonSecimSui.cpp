/*
 * Offers the open source lines in a grid and, on TAMAM, writes those with a quantity into the
 * calling document. FormShow loads the rows from the service into mt, which the grid, the search
 * filter and the hand-over share. BtnYazdirClick puts station documents through the service's
 * checks, then writes each line through the receiver registered for Tip: satirBaslat, the fields,
 * satirKaydet. The selection fields such as gCins, gIstasyonNo and Tip must be set before
 * FormShow, which reads them. If the hand-over stops halfway, the dialog stays open and a further
 * TAMAM goes on with the rows not yet written.
 */
#include "production/IstasyonSecimSui.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/IstasyonSecimAlicisi.h"
#include "production/UretimHatti.h"
#include "stock/movements/StokAramasi.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Loading and saving the layout must use the same section name, or the saved layout is not found
// again.
const QString kBolum = QStringLiteral("istasyonsecim");
const QString kYazildi = QStringLiteral("Yazildi");   // handed over before an approval stop

bool tipMi(const QString& tip, const char* kod)
{
    return tip.compare(QLatin1String(kod), Qt::CaseInsensitive) == 0;
}

} // namespace

// Dm must exist before the dialog is built, as it is dereferenced here for the service.
TFIstasyonSecimSui::TFIstasyonSecimSui(QWidget* parent)
    : TFBaseRaporDialog(parent), mt(new MemTable(this)), m_servis(std::make_unique<IstasyonSecimService>(*Dm))
{
    setObjectName(QStringLiteral("FIstasyonSecimSui"));
    setWindowTitle(QStringLiteral("İstasyon Seçim"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnCikis->setText(QStringLiteral("ÇIKIŞ"));
    BtnDuzenle->hide();
    auto* root = new QVBoxLayout(cxGroupBox2);
    root->addLayout(stokAramaSatiri(cxGroupBox2, cbTip, EdDeger));
    struct Alan {
        const char* ad;
        QMetaType::Type tip;
        bool duzenlenir;
        const char* bicim;
    };
    // One list makes both the fields of mt and the grid columns, so the two stay in step. Only
    // Miktar, RenkDegistir, Renk and Beden can be typed into; an empty format leaves the column's
    // display format unset.
    const Alan alanlar[] = {
        {"BarkodNo", QMetaType::QString, false, ""},       {"ModelKod", QMetaType::QString, false, ""},
        {"StokKod", QMetaType::QString, false, ""},        {"Unvan", QMetaType::QString, false, ""},
        {"MevcutMiktar", QMetaType::Double, false, "###,###.00"},
        {"Miktar", QMetaType::Double, true, "###,##0.00"}, {"IstasyonNo", QMetaType::QString, false, ""},
        {"FasoncuKod", QMetaType::QString, false, ""},     {"KaynakHareketNo", QMetaType::QString, false, ""},
        {"KokuENo", QMetaType::LongLong, false, ""},       {"KokuESiraNo", QMetaType::Int, false, ""},
        {"BirimFiyat", QMetaType::Double, false, "###,##0.00"},
        {"RenkDegistir", QMetaType::Bool, true, ""},       {"Renk", QMetaType::QString, true, ""},
        {"Beden", QMetaType::QString, true, ""},           {"Rpt", QMetaType::Int, false, ""},
        {"SiparisNo", QMetaType::LongLong, false, ""},     {"PoNo", QMetaType::QString, false, ""},
        {"SipSNo", QMetaType::Int, false, ""},
    };
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    for (const Alan& a : alanlar) {
        mt->addField(QLatin1String(a.ad), QMetaType(a.tip), QLatin1String(a.bicim));
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(a.ad), QLatin1String(a.ad),
                                         QLatin1String(a.ad), 80);
        c->setReadOnly(!a.duzenlenir);
        if (*a.bicim)
            c->setDisplayFormat(QLatin1String(a.bicim));
    }
    // Added outside the list above, so the field gets no grid column and the mark stays out of the
    // user's sight.
    mt->addField(kYazildi, QMetaType(QMetaType::Bool));
    for (const char* f : {"Miktar", "MevcutMiktar"}) {
        dbgTV->columnByField(QLatin1String(f))->setFooterSum(true);
        // Replaces the column format set in the loop above for these two fields.
        dbgTV->columnByField(QLatin1String(f))->setDisplayFormat(bicim::kIkiHane);
    }
    // the quantities and the colour change are typed into the offered lines
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    dbgTV->setTable(mt);
    root->addWidget(dbgTV, 1);
    MevcutMiktarlarMiktaraAktar1 = new QAction(QStringLiteral("Mevcut Miktarları Miktara Aktar!"), dbgTV);
    MevcutMiktarlarMiktaraAktar1->setObjectName(QStringLiteral("MevcutMiktarlarMiktaraAktar1"));
    // With this policy Qt builds the right-click menu from the actions added to the widget.
    dbgTV->setContextMenuPolicy(Qt::ActionsContextMenu);
    dbgTV->addAction(MevcutMiktarlarMiktaraAktar1);

    connectGuarded(EdDeger, &QLineEdit::textChanged, this, [this] { EdDegerPropertiesChange(); });
    connectGuarded(MevcutMiktarlarMiktaraAktar1, &QAction::triggered, this, [this] { MevcutMiktarlarMiktaraAktar1Click(); });
    // The dialog closes only on true; on false it stays open with the typed quantities, so the
    // user can correct them and try again.
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] {
        if (BtnYazdirClick())
            accept();
    });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { reject(); });
}

TFIstasyonSecimSui::~TFIstasyonSecimSui()
{
    // The grid lets go of mt before the child objects are destroyed, so it does not reach a table
    // that is already gone.
    dbgTV->setTable(nullptr);
}

void TFIstasyonSecimSui::FormShow()
{
    TFBaseRaporDialog::FormShow();
    // The rows are read anew on each show, which also drops typed quantities and the marks of rows
    // handed over earlier.
    Yukle();
    secimDuzeniYukle(*Dm, kBolum, this, dbgTV, cbTip, Dm->GridIniYolu());
}

void TFIstasyonSecimSui::FormClose()
{
    TFBaseRaporDialog::FormClose();
    guarded([this] { secimDuzeniKaydet(*Dm, kBolum, dbgTV, cbTip, Dm->GridIniYolu()); });
}

void TFIstasyonSecimSui::Yukle()
{
    // The selection is filled by position and all its members are QString, so a changed order
    // would still compile; it must follow the declaration of IstasyonSecimi.
    const QList<SecimSatiri> liste =
        m_servis->liste(IstasyonSecimi{gCins, gIstasyonNo, gFasoncuKod, depokod, Tip, Durum});
    mt->beginUpdate();
    mt->clear();
    // Miktar is left out on purpose of the row values: the cell stays null, which the hand-over
    // reads as a line not chosen. A 0 here would hand over every line.
    for (const SecimSatiri& r : liste)
        mt->appendRow(QVariantMap{{QStringLiteral("BarkodNo"), r.barkodNo},
                                  {QStringLiteral("ModelKod"), r.modelKod},
                                  {QStringLiteral("StokKod"), r.stokKod},
                                  {QStringLiteral("Unvan"), r.unvan},
                                  {QStringLiteral("MevcutMiktar"), r.mevcut},
                                  {QStringLiteral("IstasyonNo"), r.istasyon},
                                  {QStringLiteral("FasoncuKod"), r.fasoncu},
                                  {QStringLiteral("KaynakHareketNo"), r.kaynak},
                                  {QStringLiteral("KokuENo"), r.kokuENo},
                                  {QStringLiteral("KokuESiraNo"), r.kokuESiraNo},
                                  {QStringLiteral("BirimFiyat"), r.birimFiyat},
                                  {QStringLiteral("RenkDegistir"), false},
                                  {QStringLiteral("Renk"), r.renk},
                                  {QStringLiteral("Beden"), r.beden},
                                  {QStringLiteral("Rpt"), r.rpt},
                                  {QStringLiteral("SiparisNo"), r.siparisNo},
                                  {QStringLiteral("PoNo"), r.poNo},
                                  {QStringLiteral("SipSNo"), r.sipSNo},
                                  {kYazildi, false}});
    mt->endUpdate();
    // The list holds the colours of all kinds, so a colour can be picked for which the model has
    // no stock card; the hand-over finds that out through RenkBul.
    dbgTV->columnByField(QStringLiteral("Renk"))->setPickList(m_servis->nitelikler(1));
}

void TFIstasyonSecimSui::EdDegerPropertiesChange()
{
    // the display only: the hand-over ignores the filter
    const QString deger = EdDeger->text();
    // Any other index, also -1 when nothing is selected, searches by BarkodNo.
    const QString alan = cbTip->currentIndex() == 1   ? QStringLiteral("StokKod")
                         : cbTip->currentIndex() == 2 ? QStringLiteral("Unvan")
                                                      : QStringLiteral("BarkodNo");
    if (deger.isEmpty()) {
        mt->setFilter({});
        return;
    }
    aramaSuz(*mt, alan, deger, Qt::CaseInsensitive);
}

void TFIstasyonSecimSui::MevcutMiktarlarMiktaraAktar1Click()
{
    // Only the visible rows are filled, so a search narrows what is copied and the hidden rows
    // keep their Miktar. A negative open quantity, possible for waste, is copied as well and then
    // refused at TAMAM.
    for (int i = 0; i < mt->visibleCount(); ++i) {
        const int row = mt->visibleRow(i);
        mt->setValue(row, QStringLiteral("Miktar"), mt->value(row, QStringLiteral("MevcutMiktar")));
    }
}

bool TFIstasyonSecimSui::BtnYazdirClick()
{
    // A cell still being edited has to be posted first, or its quantity would not yet be in mt.
    if (!dbgTV->postRow())
        return false;
    // All rows, hidden ones included, are checked before the first is written, so a negative
    // quantity stops the hand-over before this call has changed the document.
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("Miktar")).toDouble() < 0) {
            Dialogs::showMessage(QStringLiteral("Miktar Alanı 0 dan Küçük Olamaz!"));
            return false;
        }
    IstasyonSecimAlicisi* alici = istasyonSecimAlicisi(Tip);
    // The station receiver comes first because only it takes setFasonCari; the general stock
    // receiver is the fallback. With neither, the method returns true and the dialog closes
    // without writing a line.
    StokSatirAlicisi* satirAlicisi = alici ? alici : stokSatirAlicisi(Tip);
    if (!satirAlicisi)
        return true;
    // These flags come from the caller code in Tip, whereas the service chose the rows by
    // gIstasyonNo; a caller has to set both to match.
    const bool istasyon = tipMi(Tip, "Fiyatsiz") || tipMi(Tip, "Fiyatli");
    const bool fiyatli = tipMi(Tip, "Fiyatli");
    const bool atik = tipMi(Tip, "Fire") || tipMi(Tip, "FireFiyatli");
    const bool malGiris = tipMi(Tip, "DMG") || tipMi(Tip, "UMG");
    for (int r = 0; r < mt->rowCount(); ++r) {
        const auto v = [&](const char* f) { return mt->value(r, QLatin1String(f)); };
        // a typed 0 counts, an empty cell does not; a row handed over before a stop goes once
        if (v("Miktar").isNull() || mt->value(r, kYazildi).toBool())
            continue;
        const QString model = v("ModelKod").toString();
        const double miktar = v("Miktar").toDouble();
        if (istasyon) {
            // A shortage that may pass shows its message and goes on to the next check. One that
            // may not skips this row alone, and the rows after it are still tried.
            if (const auto sarf = m_servis->KontrolSarf(v("StokKod").toString(), miktar, gIstasyonNo)) {
                Dialogs::showMessage(sarf->mesaj);
                if (!sarf->gecer)
                    continue;
            }
            if (!m_servis->GorevKontrol(v("KokuENo").toLongLong(), v("SiparisNo").toLongLong(), model, gIstasyonNo)) {
                Dialogs::showMessage(QStringLiteral("Bu Ürünün Bitmeyen Görevi Var!!! ModelKod : ") + model);
                continue;
            }
            // Unlike the two checks above, this one ends the whole hand-over. Lines already
            // written stay in the document and carry the mark; rows skipped earlier are tried
            // again at the next TAMAM.
            if (m_servis->FasonOnay(v("KaynakHareketNo").toString(), v("FasoncuKod").toString()) == 1) {
                Dialogs::showMessage(QStringLiteral("Fasoncu Onaylanmamış Kayıt Girilemez!!! ") +
                                     v("FasoncuKod").toString());
                return false;
            }
        }
        QString stok = v("StokKod").toString();
        // The new card is looked up within the same model by the Renk and Beden of the row. If
        // there is none, the message is shown and the line goes on with its original card.
        if (v("RenkDegistir").toBool()) {
            const QString bulunan = m_servis->RenkBul(model, v("Renk").toString(), v("Beden").toString());
            if (bulunan.isEmpty())
                Dialogs::showMessage(QStringLiteral("Seçilen Renkte StokKod Mevcut Değil!"));
            else
                stok = bulunan;
        }
        if (!satirAlicisi->satirBaslat())
            return false;
        {
            // autoEdit is true only while the line is written; the block's end puts the former
            // value back, also when a failed save returns early.
            const QScopedValueRollback oto(satirAlicisi->autoEdit(), true);
            const auto yaz = [&](const char* f, const QVariant& d) { satirAlicisi->alanYaz(QLatin1String(f), d); };
            yaz("ModelKod", model);
            if (malGiris)
                yaz("BarkodNo", v("BarkodNo"));
            yaz("StokKod", stok);
            // The name is looked up from stok and not copied from the row, since a colour change
            // may have replaced the card.
            yaz("StokUnvan", Dm->GetStokKodUnvanList(stok));
            yaz("Miktar", miktar);
            if (istasyon)
                yaz("BMiktar", 0.0);
            yaz("OKaynakHareketNo", v("KaynakHareketNo"));
            yaz("PartiNo", QString());
            yaz("UId", v("KokuENo"));
            yaz("USiraNo", v("KokuESiraNo"));
            if (tipMi(Tip, "Fiyatsiz") || atik)
                yaz(tipMi(Tip, "Fiyatsiz") ? "Pb" : "PB", QStringLiteral("TL"));
            if (fiyatli) {
                // The price is that of the final card at the chosen station: 40 pieces at 2.5 give
                // a Tutar of 100.
                const double bf = Dm->IstasyonBF(stok, gIstasyonNo);
                const auto k = UretimHatti::coz(v("KaynakHareketNo").toString());
                yaz("BirimFiyat", bf);
                yaz("Tutar", miktar * bf);
                yaz("FasonBirimFiyat", k && k->tur == u'I' ? Dm->FasonBF(int(k->belgeNo), k->satirNo) : 0.0);
            } else if (tipMi(Tip, "FireFiyatli")) {
                yaz("BirimFiyat", 0.0);
                yaz("Tutar", 0.0);
            } else if (malGiris) {
                // Receipts keep the unit price of the source movement instead of asking for a
                // station price: 10 pieces at 3.2 give 32.
                yaz("BirimFiyat", v("BirimFiyat"));
                yaz("Tutar", miktar * v("BirimFiyat").toDouble());
            }
            yaz("SiparisNo", v("SiparisNo"));
            yaz("PoNo", v("PoNo"));
            yaz("SipSNo", v("SipSNo"));
            if (!satirAlicisi->satirKaydet())
                return false;
        }
        // the subcontractor of the last line written (FasonKod for the receipts)
        if (alici && !tipMi(Tip, "Fire"))
            alici->setFasonCari(v("FasoncuKod").toString());
        else if (malGiris)
            satirAlicisi->alanYaz(QStringLiteral("FasonKod"), v("FasoncuKod"));
        // Set only after satirKaydet has succeeded, so a row whose save failed is tried again
        // while the written ones are not doubled.
        mt->setValue(r, kYazildi, true);
    }
    // Rows skipped by a check do not change the result: the dialog closes, and those lines are
    // simply not in the document.
    return true;
}

} // namespace talvo
