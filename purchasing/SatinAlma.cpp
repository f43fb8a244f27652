/*
 * Runs the purchase document screen, and the purchase return when given that SatinAlmaTuru, on top
 * of the stock document form, adding prices, discounts, VAT and exchange rates to its lines. A
 * user's edit raises valueChanged in mt; the line is then read into a SatirFiyat, calculated by
 * satinalma and written back. AutoEdit marks the program's own writes, so that they do not start
 * another calculation. Stock cards, price lists, past prices and orders feed the same line fields.
 * The load hooks turn stored figures into shown ones and set the buttons, while the service, made
 * on first use, does the reading and saving.
 */
#include "purchasing/SatinAlma.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EskiFiyatMessageBox.h"
#include "products/FiyatListesiSecim.h"
#include "products/IskontoYap.h"
#include "products/NitelikOrtak.h"
#include "products/TFG.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <span>
#include <utility>

namespace talvo {

namespace {

// Extra line field with the barcode the line was last priced for. Comparing it with BarkodNo tells
// a new barcode from an old one that was put back.
const QString kFiyatliBarkod = QStringLiteral("FiyatliBarkod");

// A line's figures and their grid fields, the quantity first: all are read, all but it written back
using FiyatAlani = std::pair<const char*, double satinalma::SatirFiyat::*>;
constexpr FiyatAlani kFiyatAlanlari[] = {
    {"Miktar", &satinalma::SatirFiyat::miktar},         {"ListeFiyat", &satinalma::SatirFiyat::listeFiyat},
    {"Iskonto", &satinalma::SatirFiyat::iskonto},       {"IskTutar", &satinalma::SatirFiyat::iskTutar},
    {"BCode", &satinalma::SatirFiyat::bcode},           {"BirimFiyat", &satinalma::SatirFiyat::birimFiyat},
    {"Tutar", &satinalma::SatirFiyat::tutar},           {"KdvOran", &satinalma::SatirFiyat::kdvOran},
    {"KdvTutar", &satinalma::SatirFiyat::kdvTutar},     {"TopTutar", &satinalma::SatirFiyat::topTutar},
};

QToolButton* dugme(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    return b;
}

} // namespace

TFrmSatinAlma::TFrmSatinAlma(QWidget* parent) : TFrmSatinAlma(satinAlmaBelgesi(), parent)
{
}

// Builds on the base form's widgets, so the order counts: fields are added before columns and
// field indexes use them, and handlers are connected after the base form's own, since Qt calls
// them in the order of connection.
TFrmSatinAlma::TFrmSatinAlma(const SatinAlmaTuru& tur, QWidget* parent)
    : TFrmStokBelgesi(tur.belge, parent), m_sa(tur)
{
    mtSatis = mt;
    mt->addField(kFiyatliBarkod);
    dbgTV->setObjectName(QStringLiteral("dbgTVSatis"));

    auto* bar = new QWidget(cxGroupBox2);
    bar->setObjectName(QStringLiteral("PnlSatinAlma"));
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 0, 0, 0);
    chkEkKdv = new QCheckBox(QStringLiteral("Kdv Ekle"), bar);
    chkEkKdv->setObjectName(QStringLiteral("chkEkKdv"));
    CbFoyKalemleri = new QComboBox(bar);
    CbFoyKalemleri->setObjectName(QStringLiteral("CbFoyKalemleri"));
    CbFoyKalemleri->addItems({QStringLiteral("MODELKOD"), QStringLiteral("STOKKOD")});
    BtnFiyatListesi = dugme(bar, "BtnFiyatListesi", QStringLiteral("Fiyat Listesi"));
    BtnTFG = dugme(bar, "BtnTFG", QStringLiteral("TFG"));
    BtnFatura = dugme(bar, "BtnFatura", QStringLiteral("Fatura"));
    BtnIrsaliye = dugme(bar, "BtnIrsaliye", QStringLiteral("İrsaliye"));
    BtnSatisAktar = dugme(bar, "BtnSatisAktar", QString::fromUtf8(tur.aktarDugme));
    imgCari = new QLabel(bar);
    imgCari->setObjectName(QStringLiteral("imgCari"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkEkKdv, CbFoyKalemleri, BtnFiyatListesi, BtnTFG, BtnFatura,
                                                      BtnIrsaliye, BtnSatisAktar, imgCari})
        h->addWidget(w);
    h->addStretch();
    // Index 1 puts the bar below the first item of the group box.
    if (auto* root = qobject_cast<QVBoxLayout*>(cxGroupBox2->layout()))
        root->insertWidget(1, bar);
    // Tab walks the bar between the header and the lines, as it is laid out
    QWidget* onceki = BtnUrunEkle;
    QWidget* const sira[] = {chkEkKdv, CbFoyKalemleri, BtnFiyatListesi, BtnTFG, BtnFatura, BtnIrsaliye, BtnSatisAktar,
                             dbgTV->view()};
    // Each call places one widget directly after another, so onceki has to move along for the
    // chain to stay unbroken.
    for (QWidget* w : sira) {
        QWidget::setTabOrder(onceki, w);
        onceki = w;
    }

    // Returns the column so that the caller can still hide it or make it read-only; toplam asks
    // for a sum in the footer.
    const auto sutun = [&](const char* ad, const char* alan, const QString& baslik, int genislik, const char* bicim,
                           bool toplam = false) {
        GridColumn* c = dbgTV->addColumn(QLatin1String(ad), QLatin1String(alan), baslik, genislik);
        c->setDisplayFormat(QLatin1String(bicim));
        if (toplam)
            c->setFooterSum(true);
        return c;
    };
    const char* fiyat = "###,##0.00000";
    const char* tutar = "###,##0.00";
    sutun("dbgTVSatisListeFiyat", "ListeFiyat", QStringLiteral("ListeFiyat"), 80, fiyat);
    sutun("dbgTVSatisIskonto", "Iskonto", QStringLiteral("Isk."), 50, tutar);
    sutun("dbgTVSatisIskTutar", "IskTutar", QStringLiteral("IskTutar"), 80, fiyat);
    sutun("dbgTVSatisBCode", "BCode", QStringLiteral("BF"), 80, fiyat);
    // Hidden from the user but still part of the line: satir reads it, and yuklendi adds it to the
    // stored BCode to get the net price.
    sutun("dbgTVSatisBirimFiyat", "BirimFiyat", QStringLiteral("BirimFiyat"), 80, fiyat)->setVisible(false);
    // This and the two other amounts are results. They are missing from hesapAlanlari below, so a
    // figure typed into them would not recalculate the line.
    sutun("dbgTVSatisTutar", "Tutar", QStringLiteral("Tutar"), 90, tutar, true)->setReadOnly(true);
    sutun("dbgTVSatisKdvOran", "KdvOran", QStringLiteral("KdvOran"), 50, "###,##0");
    sutun("dbgTVSatisKdvTutar", "KdvTutar", QStringLiteral("KdvTutar"), 90, tutar, true)->setReadOnly(true);
    sutun("dbgTVSatisTopTutar", "TopTutar", QStringLiteral("TopTutar"), 90, tutar, true)->setReadOnly(true);
    if (!tur.iade)
        dbgTV->addColumn(QStringLiteral("dbgTVSatisAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 150);
    // The lookup picks a purchase order line, which a return does not do, so there the column is
    // hidden instead. The typed text arrives as the search filter.
    if (GridColumn* sip = dbgTV->columnByName(QStringLiteral("dbgTVSiparisNo"))) {
        if (tur.iade)
            sip->setVisible(false);
        else
            sip->setLookup([this](const QString& t) { dbgTVSatisSiparisNoPropertiesButtonClick(t); });
    }

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    EskiFiyatlar1 = pmGrid->addAction(QStringLiteral("Eski Fiyatlar"));
    EskiFiyatlar1->setObjectName(QStringLiteral("EskiFiyatlar1"));
    pmIskonto = pmGrid->addMenu(QStringLiteral("İskonto Yap"));
    Seilirn1 = pmIskonto->addAction(QStringLiteral("Seçili Ürün"));
    Seilirn1->setObjectName(QStringLiteral("Seilirn1"));
    mrnler1 = pmIskonto->addAction(QStringLiteral("Tüm Ürünler"));
    mrnler1->setObjectName(QStringLiteral("mrnler1"));
    // Without this policy Qt does not emit customContextMenuRequested, and the price menu would
    // not open.
    dbgTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(dbgTV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmGrid->popup(dbgTV->mapToGlobal(p)); });

    // The indexes are looked up once and copied into the handler below, so the fields have to
    // exist by now and keep their places.
    const int miktar = mt->fieldIndex(QStringLiteral("Miktar"));
    QList<int> hesapAlanlari{miktar, mt->fieldIndex(QStringLiteral("ListeFiyat")),
                             mt->fieldIndex(QStringLiteral("BCode")), mt->fieldIndex(QStringLiteral("BirimFiyat"))};
    // the return's VAT rate does not recompute its line
    if (!tur.iade)
        hesapAlanlari << mt->fieldIndex(QStringLiteral("KdvOran"));
    const int unvan = mt->fieldIndex(QStringLiteral("Unvan"));
    const int barkod = mt->fieldIndex(QStringLiteral("BarkodNo"));
    const int model = mt->fieldIndex(QStringLiteral("ModelKod"));
    // after the base form's barcode and model validations, which are connected first
    connectGuarded(mt, &MemTable::valueChanged, this, [=, this](int row, int field) {
        // Handled before the AutoEdit test because this case needs AutoEdit on: the card price is
        // taken when the program fills in the name, not when the user types one or while
        // KayitTayim is set.
        if (field == unvan) {
            if (AutoEdit && !KayitTayim && userPrefs().PerakendeFiyat == 0)
                isimFiyati(row);
            return;
        }
        // From here on the user's own edits count. Without this return the writes in satirYaz
        // would come back here and start the calculation again.
        if (AutoEdit)
            return;
        if (hesapAlanlari.contains(field)) {
            mtSatisMiktarValidate(row);
        } else if (field == barkod) {
            // a refused barcode is put back as it was: that line keeps its prices
            const QString b = mt->value(row, barkod).toString().trimmed();
            if (!b.isEmpty() && b != mt->value(row, kFiyatliBarkod).toString())
                kodlaDoldurulan(row);
        } else if (field == model) {
            kodlaDoldurulan(row);
        }
    });

    connectGuarded(BtnFiyatListesi, &QToolButton::clicked, this, [this] { BtnFiyatListesiClick(); });
    connectGuarded(BtnTFG, &QToolButton::clicked, this, [this] { BtnTFGClick(); });
    // the slips and labels of the purchase documents replace the stock document's sheet
    disconnect(BtnYazdir, &QToolButton::clicked, this, nullptr);
    // A null slot drops every connection from this signal to the form, so both calls have to stand
    // before the new connects, or they would remove those as well.
    disconnect(btn1, &QToolButton::clicked, this, nullptr);
    const QString yazdirmaHatasi = QStringLiteral("Föy yazdırılamadı.");
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); }, yazdirmaHatasi);
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    mtBarkod = std::make_unique<MemTable>();
    frxReport2 = std::make_unique<report::Report>();
    BtnBarkodYazdir = dugme(bar, "BtnBarkodYazdir", QStringLiteral("Barkod Yazdır"));
    // The last item of the bar is the stretch, so count() - 1 puts the button in front of it: with
    // eight widgets and the stretch, count() is 9 and the button goes to index 8.
    h->insertWidget(h->count() - 1, BtnBarkodYazdir);
    pmBarkod = new QMenu(this);
    pmBarkod->setObjectName(QStringLiteral("pmBarkod"));
    pmYazdir = new QMenu(this);
    pmYazdir->setObjectName(QStringLiteral("pmYazdir"));
    // Fy1 and Barkod1 are filled here and connected further down, so the menu has to be built
    // first.
    eylemleriEkle(pmYazdir, {{&Fy1, "Fy1", "Föy"}, {&Barkod1, "Barkod1", "Barkod"}});
    if (tur.iade) {
        // the return has no labels and no print menu
        BtnBarkodYazdir->hide();
    } else {
        BtnYazdir->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(BtnYazdir, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
            // The menu prints just as the button does, so it stays shut while the button is
            // disabled.
            if (BtnYazdir->isEnabled())
                pmYazdir->popup(BtnYazdir->mapToGlobal(p));
        });
        const QString etiketHatasi = QStringLiteral("Etiket yazdırılamadı.");
        connectGuarded(BtnBarkodYazdir, &QToolButton::clicked, this, [this] { BtnBarkodYazdirClick(); }, etiketHatasi);
        connectGuarded(Fy1, &QAction::triggered, this, [this] { Fy1Click(); }, yazdirmaHatasi);
        connectGuarded(Barkod1, &QAction::triggered, this, [this] { Barkod1Click(); }, etiketHatasi);
    }
    connectGuarded(BtnFatura, &QToolButton::clicked, this, [this] { BtnFaturaClick(); });
    connectGuarded(BtnIrsaliye, &QToolButton::clicked, this, [this] { BtnIrsaliyeClick(); });
    connectGuarded(BtnSatisAktar, &QToolButton::clicked, this, [this] { BtnSatisAktarClick(); });
    connectGuarded(EskiFiyatlar1, &QAction::triggered, this, [this] { EskiFiyatlar1Click(); });
    connectGuarded(Seilirn1, &QAction::triggered, this, [this] { IskontoYap(false); });
    connectGuarded(mrnler1, &QAction::triggered, this, [this] { IskontoYap(true); });
    // after the base form's handlers of the same signals
    connectGuarded(DTarih, &QLineEdit::editingFinished, this, [this] { tarihKurlari(); });
    // The base handler has to put the chosen lines into mt first; run earlier, secimSonrasi would
    // find an empty table or miss the new lines.
    connectGuarded(StokKartndan1, &QAction::triggered, this, [this] { secimSonrasi(); });
    connectGuarded(DepoMevcudundan1, &QAction::triggered, this, [this] { secimSonrasi(); });
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { secimSonrasi(); });
    // QLineEdit has no signal for a double click, so eventFilter catches it for the account field.
    EdtCariNo->installEventFilter(this);
}

// Defined here because the unique_ptr members need the full types of their objects to delete them.
TFrmSatinAlma::~TFrmSatinAlma() = default;

// Created on the first call and kept for the life of the form. That call dereferences Dm, so the
// data module has to exist by then.
SatinAlmaService& TFrmSatinAlma::service()
{
    if (!m_service)
        m_service = std::make_unique<SatinAlmaService>(*Dm, m_sa);
    return *m_service;
}

StokBelgeKancasi* TFrmSatinAlma::kanca()
{
    return &service().kanca();
}

// ---- lines ------------------------------------------------------------------------------

satinalma::SatirFiyat TFrmSatinAlma::satir(int row) const
{
    // An empty or non-numeric cell is read as 0, so a new line can be calculated before its prices
    // are known.
    satinalma::SatirFiyat s;
    for (const auto& [alan, uye] : kFiyatAlanlari)
        s.*uye = mt->value(row, QLatin1String(alan)).toDouble();
    return s;
}

// AutoEdit is on during the writes because ListeFiyat, BCode and BirimFiyat are themselves fields
// that trigger a recalculation. The rollback restores the former value, also when a caller had
// already switched it on. The quantity is skipped by position, so it has to stay first in
// kFiyatAlanlari.
void TFrmSatinAlma::satirYaz(int row, const satinalma::SatirFiyat& s)
{
    const QScopedValueRollback sessiz(AutoEdit, true);
    // the quantity is the user's: only the prices go back
    for (const auto& [alan, uye] : std::span(kFiyatAlanlari).subspan(1))
        mt->setValue(row, QLatin1String(alan), s.*uye);
}

// Recalculates one line on a copy of its figures and writes the copy back. A row outside the table
// is ignored.
void TFrmSatinAlma::mtSatisMiktarValidate(int row)
{
    if (row < 0 || row >= mt->rowCount())
        return;
    satinalma::SatirFiyat s = satir(row);
    // A return passes nullopt, so no supplier discount rates reach its calculation. The last
    // argument is true when either the document's TamKdv or the check box asks for it.
    satinalma::satirHesapla(s, m_sa.iade ? std::nullopt : std::optional(tedarikciOranlari()),
                            TamKdv || chkEkKdv->isChecked());
    satirYaz(row, s);
}

// Keeps the rates of the last account, so that recalculating ten lines of one supplier reads them
// once. Another account text, or clearing m_oranCari while an account is entered, leads to a fresh
// read.
satinalma::Oranlar TFrmSatinAlma::tedarikciOranlari()
{
    const QString cari = EdtCariNo->text().trimmed();
    if (cari != m_oranCari) {
        m_oranlar = service().tedarikciOranlari(cari);
        m_oranCari = cari;
    }
    return m_oranlar;
}

double TFrmSatinAlma::StokKodFiyat(const QString& pStokKod)
{
    // Abort is caught first and passed on, so that a cancelled step still stops the caller instead
    // of turning into a price of 0.
    try {
        return service().StokKodFiyat(pStokKod, chb_ParaBirimi->currentText());
    } catch (const Abort&) {
        throw;
    } catch (const Error&) {
        return 0;   // a price that could not be read is 0
    }
}

// Answers a value asked for by name. A name other than StokKodFiyat gives an invalid QVariant,
// which is not the same as a price of 0.
QVariant TFrmSatinAlma::cagiranDegeri(const QString& ad, const QString& stokKod)
{
    if (ad == QLatin1String("StokKodFiyat"))
        return StokKodFiyat(stokKod);
    return {};
}

// Starts the line afresh from the stock card, with no discount and no VAT amount yet. With
// quantity 3 and a card price of 12.50, ListeFiyat and BCode become 12.50, Tutar and TopTutar
// 37.50. KdvTutar stays 0 until mtSatisMiktarValidate calculates the line.
void TFrmSatinAlma::isimFiyati(int row)
{
    const QString stok = mt->value(row, QStringLiteral("StokKod")).toString();
    // the currency's own stock-card column: a USD document never takes the TL price
    satinalma::SatirFiyat s = satir(row);
    s.listeFiyat = service().kartFiyati(stok, chb_ParaBirimi->currentText());
    s.iskonto = s.iskTutar = s.birimFiyat = 0;
    s.bcode = s.listeFiyat;
    s.tutar = satinalma::r2(s.miktar * s.bcode);
    s.kdvOran = varsayilanKdv();
    s.kdvTutar = 0;
    s.topTutar = satinalma::r2(s.tutar);
    satirYaz(row, s);
}

double TFrmSatinAlma::varsayilanKdv() const
{
    return m_sa.iade ? Dm->DefaultKdvOran : Dm->DefaultAlisKdvOran;
}

// Prices a line whose barcode or model code has just been resolved. An empty StokKod means that no
// item was found, so the line is left alone. The single values are written under AutoEdit, and one
// calculation at the end brings the line together.
void TFrmSatinAlma::kodlaDoldurulan(int row)
{
    const QString stok = mt->value(row, QStringLiteral("StokKod")).toString().trimmed();
    if (stok.isEmpty())
        return;
    if (m_sa.iade) {
        // the return sets no VAT rate and no list price; a net price only when it has none
        {
            const QScopedValueRollback sessiz(AutoEdit, true);
            mt->setValue(row, QStringLiteral("ParaBirimi"), chb_ParaBirimi->currentText());
            // Remembers the barcode these prices belong to; the handler in the constructor
            // compares against it to leave a refused entry's line unpriced.
            mt->setValue(row, kFiyatliBarkod, mt->value(row, QStringLiteral("BarkodNo")).toString().trimmed());
            if (!KayitTayim && userPrefs().PerakendeFiyat == 0)
                isimFiyati(row);
            // isimFiyati may have set BCode just above. If it put 8.40 there, that stays; if the
            // field is 0, StokKodFiyat is asked.
            if (!(mt->value(row, QStringLiteral("BCode")).toDouble() > 0))
                mt->setValue(row, QStringLiteral("BCode"), StokKodFiyat(stok));
        }
        mtSatisMiktarValidate(row);
        return;
    }
    {
        const QScopedValueRollback sessiz(AutoEdit, true);
        mt->setValue(row, QStringLiteral("ParaBirimi"), chb_ParaBirimi->currentText());
        mt->setValue(row, QStringLiteral("KdvOran"), Dm->DefaultAlisKdvOran);
        mt->setValue(row, kFiyatliBarkod, mt->value(row, QStringLiteral("BarkodNo")).toString().trimmed());
        // the line's name was written with the other fields; its price follows it here
        if (!KayitTayim && userPrefs().PerakendeFiyat == 0)
            isimFiyati(row);
        // Has to follow isimFiyati, which also writes ListeFiyat; in the other order the card
        // price would replace this one.
        mt->setValue(row, QStringLiteral("ListeFiyat"), StokKodFiyat(stok));
    }
    mtSatisMiktarValidate(row);
}

void TFrmSatinAlma::postPendingLine()
{
    dbgTV->postRow();
}

QString TFrmSatinAlma::cariNo() const
{
    return EdtCariNo->text().trimmed();
}

QString TFrmSatinAlma::paraBirimi() const
{
    return chb_ParaBirimi->currentText();
}

QString TFrmSatinAlma::glbDurum() const
{
    return QString::number(TFBaseHareket::glbDurum);
}

// Takes a purchase order line into the document while adding or editing. The picker leaves the
// order number and the line number in Dm, the service reads that order line, and its barcode is
// entered as if typed, so that the base form fills in the item.
void TFrmSatinAlma::dbgTVSatisSiparisNoPropertiesButtonClick(const QString& filtre)
{
    if (TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Degistir)
        return;
    const QString sql = MalGirisSiparisKancasi::siparisSatirlariSql(EdtCariNo->text().trimmed(), TDm::GetSqlDate(),
                                                                    chb_ParaBirimi->currentText());
    if (!ara(QStringLiteral("dbgTVSatisSiparisNo"), sql, MalGirisSiparisKancasi::kSonucAlanlari,
             MalGirisSiparisKancasi::kGenislikler, filtre))
        return;
    const qint64 no = Dm->gvListeleReturn1.trimmed().toLongLong();
    const std::optional<SatinAlmaService::SiparisKalemi> sip =
        service().siparisSatiri(no, Dm->gvListeleReturn2.trimmed().toInt());
    if (!sip)
        return;
    // A negative row means there is no line to write to, and the choice is dropped.
    const int row = yazilacakSatir(dbgTV);
    if (row < 0)
        return;
    // the barcode entry fills the line and prices it; the order's price then replaces that
    mt->setValue(row, QStringLiteral("BarkodNo"), sip->barkodNo);
    // A refused barcode leaves StokKod empty or the line's former barcode in place. Going on would
    // tie the order's number and price to a different item.
    if (mt->value(row, QStringLiteral("StokKod")).toString().isEmpty() ||
        mt->value(row, QStringLiteral("BarkodNo")).toString().trimmed() != sip->barkodNo)
        return;
    mt->setValue(row, QStringLiteral("SiparisNo"), no);
    // Unlike the block below, these writes are not silenced, so with AutoEdit off the rate and the
    // prices each recalculate the line. BCode comes last, so the final calculation runs with the
    // order's price in place.
    mt->setValue(row, QStringLiteral("KdvOran"), sip->kdvOran);
    mt->setValue(row, QStringLiteral("ListeFiyat"), sip->birimFiyat);
    // A price of 50 with a VAT rate of 20 gives a BirimFiyat of 50; with a rate of 0 the field is
    // set to 0.
    mt->setValue(row, QStringLiteral("BirimFiyat"), sip->kdvOran > 0 ? sip->birimFiyat : 0.0);
    mt->setValue(row, QStringLiteral("BCode"), sip->birimFiyat);
    {
        // Written after the last calculation, so the zero discounts are what remains in the line.
        const QScopedValueRollback sessiz(AutoEdit, true);
        mt->setValue(row, QStringLiteral("Iskonto"), 0.0);
        mt->setValue(row, QStringLiteral("IskTutar"), 0.0);
        mt->setValue(row, QStringLiteral("SipSNo"), Dm->gvListeleReturn2.trimmed().toInt());
        mt->setValue(row, QStringLiteral("TekHNo"), sip->tekHNo);
        mt->setValue(row, QStringLiteral("TekSNo"), sip->tekSNo);
        mt->setValue(row, QStringLiteral("PartiNo"), sip->partiNo);
    }
    dbgTV->postRow();
}

// ---- prices of all lines ------------------------------------------------------------------

void TFrmSatinAlma::BtnFiyatListesiClick()
{
    if (TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Degistir)
        return;
    // Brings a value still being typed into the table before the lines are repriced.
    dbgTV->postRow();
    // Forgets the cached account, so that the dialog proposes rates read just now for the entered
    // supplier.
    m_oranCari.clear();
    const satinalma::Oranlar o = tedarikciOranlari();
    TFrmFiyatListesiSecim d(Dm->DbBaglanti, this);
    d.fiyatlisteno = Dm->GetFiyatListesiKartFiltre(QStringLiteral("listeno"));
    d.bugun = TDm::GetSqlDate();
    d.ed_IskontoOran->setValue(o[0]);
    d.ed_IskontoOran2->setValue(o[1]);
    d.ed_IskontoOran3->setValue(o[2]);
    d.ed_IskontoOran4->setValue(o[3]);
    nitelik::modalGoster(&d);
    // List number 0 means that no list was chosen, and the lines keep their prices.
    if (d.ListeNo == 0)
        return;
    // The rates go in as they stand in the dialog, where the user may have changed those of the
    // supplier.
    fiyatListesiDoldur(d.ListeNo, {d.ed_IskontoOran->value(), d.ed_IskontoOran2->value(),
                                   d.ed_IskontoOran3->value(), d.ed_IskontoOran4->value()});
}

// Reprices the lines from one price list. False means that the currency has no list price, in
// which case nothing was changed, or that a line's discount was too high.
bool TFrmSatinAlma::fiyatListesiDoldur(int listeNo, const satinalma::Oranlar& oranlar)
{
    const QString pb = chb_ParaBirimi->currentText().trimmed();
    if (pb != QLatin1String("TL") && pb != QLatin1String("USD") && pb != QLatin1String("EUR")) {
        Dialogs::showMessage(
            QStringLiteral("Fiyat listelerinde %1 fiyatı yoktur; satırların fiyatları değiştirilmedi.").arg(pb));
        return false;
    }
    const QScopedValueRollback sessiz(AutoEdit, true);
    // Besides AutoEdit, which stops the recalculation, KayitTayim keeps a name change from
    // fetching the card price over the list price.
    const QScopedValueRollback yukleniyor(KayitTayim, true);
    for (int r = 0; r < mt->rowCount(); ++r) {
        satinalma::SatirFiyat s = satir(r);
        const satinalma::ListeSonucu sonuc = satinalma::listedenDoldur(
            s, pb, service().listeFiyati(listeNo, mt->value(r, QStringLiteral("StokKod")).toString()), oranlar,
            varsayilanKdv(), TamKdv);
        // Written before the result is checked, so the refused line shows the figures complained
        // about. If the third of five lines fails, lines one to three are written and the last two
        // keep their old prices.
        satirYaz(r, s);
        if (sonuc == satinalma::ListeSonucu::FazlaIskonto) {
            dbgTV->setCurrentRow(r);
            Dialogs::showMessage(QStringLiteral("Yapılan İskonto Fatura BirimFiyatından Fazla Devam Edilemez!"));
            return false;
        }
    }
    return true;
}

// Offers the price list right after lines were picked, if the user's SatinAlmaFiyat preference is
// 1 and a document with lines is being added or edited.
void TFrmSatinAlma::secimSonrasi()
{
    if ((TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Degistir) || userPrefs().SatinAlmaFiyat != 1 ||
        mt->rowCount() == 0)
        return;
    // fiyatListesiDoldur turns down an empty currency, so the first one in the box is chosen
    // beforehand.
    if (chb_ParaBirimi->currentText().isEmpty())
        chb_ParaBirimi->setCurrentIndex(0);
    BtnFiyatListesiClick();
}

void TFrmSatinAlma::BtnTFGClick()
{
    TFGAc(*this, QString::fromUtf8(m_sa.tfgTip), this);
}

void TFrmSatinAlma::EskiFiyatlar1Click()
{
    const int row = dbgTV->currentRow();
    if (row < 0)
        return;
    const QList<SatinAlmaService::EskiFiyat> fiyatlar = service().eskiFiyatlar(
        mt->value(row, QStringLiteral("StokKod")).toString(), EdtCariNo->text(), chb_ParaBirimi->currentText());
    TFMessageBox d(this);
    // The dialog answers through these shared fields of Dm. Without the reset, closing it
    // unanswered could apply a price left over from an earlier use.
    Dm->TFGBF = 0;
    Dm->AraOk = false;
    for (const SatinAlmaService::EskiFiyat& f : fiyatlar)
        d.ekle(f.tarih, f.fiyat, f.paraBirimi, f.miktar);
    nitelik::modalGoster(&d);
    // Past prices may be viewed in any mode, but a price is taken over just while adding or
    // editing. AutoEdit is not set here, so the write recalculates the line.
    if (Dm->AraOk && (TFBaseHareket::glbDurum == Ekle || TFBaseHareket::glbDurum == Degistir))
        mt->setValue(row, QStringLiteral("BCode"), Dm->TFGBF);
}

void TFrmSatinAlma::IskontoYap(bool tumu)
{
    if (TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Degistir)
        return;
    const int row = dbgTV->currentRow();
    // Even a discount for the whole document needs a current line with a net price above 0.
    if (mt->rowCount() == 0 || row < 0 || !(mt->value(row, QStringLiteral("BCode")).toDouble() > 0))
        return;
    if (!iskontoSor(this))
        return;
    // iskontoSor leaves the confirmed rates in Dm, from where they are handed on as one set.
    iskontoUygula(tumu, {Dm->Iskonto1, Dm->Iskonto2, Dm->Iskonto3, Dm->Iskonto4});
}

void TFrmSatinAlma::iskontoUygula(bool tumu, const satinalma::Oranlar& oranlar)
{
    // The first rate decides: 0, 5, 0, 0 changes nothing, although a second rate is given.
    if (!(oranlar[0] > 0))
        return;
    const int current = dbgTV->currentRow();
    // Starts at the first line for the whole document, otherwise at the current one, with the
    // break at the end stopping after it. With no current line the index is -1 and the loop does
    // not run.
    for (int r = tumu ? 0 : current; r >= 0 && r < mt->rowCount(); ++r) {
        const double liste = mt->value(r, QStringLiteral("ListeFiyat")).toDouble();
        // a negative list price has no base to discount from: the line stays as it is
        if (liste >= 0) {
            double baz = liste;
            // A line without a list price takes its net price as the base: with a list price of 0
            // and a BCode of 80, ListeFiyat becomes 80 and the discount is taken from 80. The
            // write is silent because the BCode write below recalculates the line anyway.
            if (liste == 0) {
                baz = mt->value(r, QStringLiteral("BCode")).toDouble();
                const QScopedValueRollback sessiz(AutoEdit, true);
                mt->setValue(r, QStringLiteral("ListeFiyat"), baz);
            }
            mt->setValue(r, QStringLiteral("BCode"), satinalma::iskontoZinciri(baz, oranlar));
        }
        if (!tumu)
            break;
    }
}

// ---- header -----------------------------------------------------------------------------

void TFrmSatinAlma::tarihKurlari()
{
    // Browsing must not replace the rates a document was loaded with, and neither must a date set
    // by the program.
    if (AutoEdit || (TFBaseHareket::glbDurum != Ekle && TFBaseHareket::glbDurum != Degistir))
        return;
    // An unreadable date leaves the rates as they were.
    const QDate t = QDate::fromString(DTarih->text(), bicim::kTarih);
    if (!t.isValid())
        return;
    // a missing rate is asked for; declined, it stays 0 and the save stops on it
    IslemKurUsd = service().gunKuru(t, QStringLiteral("USD"));
    IslemKurEur = service().gunKuru(t, QStringLiteral("EUR"));
    IslemKurGbp = service().gunKuru(t, QStringLiteral("GBP"));
}

bool TFrmSatinAlma::eventFilter(QObject* o, QEvent* e)
{
    if (o == EdtCariNo && e->type() == QEvent::MouseButtonDblClick) {
        // Qt does not allow exceptions to leave an event handler, so errors of the click are dealt
        // with inside guarded.
        guarded([this] { EdtcariNoDblClick(); });
        return true;
    }
    return TFrmStokBelgesi::eventFilter(o, e);
}

// Opens the account screen for the shown supplier, in browse mode and with an account present. The
// right is checked first, and a second window is not opened while one exists.
void TFrmSatinAlma::EdtcariNoDblClick()
{
    if (TFBaseHareket::glbDurum != Gozat || EdtCariNo->text().trimmed().isEmpty())
        return;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 184100)) {
        Dialogs::showMessage(QStringLiteral("Özel Cari Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    const QString ad = QStringLiteral("TFOzelCariEkrani");
    if (Screens::instance(ad))
        return;
    QWidget* w = Screens::create(ad, this);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Özel Cari Ekranı")));
        return;
    }
    // Deletes the window on every way out, also when an exception is thrown or when it is no
    // dialog and so is not shown.
    const auto sil = qScopeGuard([w] { delete w; });
    w->setProperty("DefaultCariNo", EdtCariNo->text().trimmed());
    setTag(w, 184100);
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

// ---- modes, load and save -----------------------------------------------------------------

void TFrmSatinAlma::BtnEkleClick()
{
    // The leftovers of the previous document are cleared before the base form starts the new one:
    // remembered card prices, an approved request, the supplier rates and the read-only state set
    // by KayitOkuYonetim.
    service().kartFiyatlariniUnut();
    TamKdv = false;
    m_istek = 0;
    m_oranCari.clear();
    m_saltOkunur = false;
    TFrmStokBelgesi::BtnEkleClick();
    if (m_sa.iade)
        EdtIrsaliyeNo->setReadOnly(false);
    // A new document begun under AutoEdit does not get the remembered defaults below.
    if (AutoEdit)
        return;
    const IniFile ini(formsIniPath());
    const QString bolum = QString::fromUtf8(m_sa.iniBolum);
    const QString depo = ini.readString(bolum, QStringLiteral("DepoKod"));
    // The depot from the last save fills an empty field but does not replace a value. isHidden is
    // used because isVisible is also false while the window itself is not shown yet.
    if (!depo.isEmpty() && !EdtDepoNo->isHidden() && EdtDepoNo->text().isEmpty())
        EdtDepoNo->setText(depo);
    // A missing or unknown currency gives -1, and the box keeps its choice.
    const int pb = chb_ParaBirimi->findText(ini.readString(bolum, QStringLiteral("ParaBirimi")));
    if (pb >= 0) {
        chb_ParaBirimi->setCurrentIndex(pb);
        // Setting the index from code is not a user's choice in the list, so the handler for that
        // is called by hand.
        chb_ParaBirimiPropertiesCloseUp();
    }
    faturaIkonu();
}

QString TFrmSatinAlma::yazanBaskaMesaj() const
{
    return QStringLiteral("Bu belge başka bir ekrandan (%1) kaydedilmiş; %2 ekranından değiştirilemez ve silinemez.")
        .arg(KayitForm)
        .arg(windowTitle());
}

// Guards both editing and deleting. Outside browse mode or on a read-only document it refuses
// silently; an invoiced document, or one saved under another form number, gets a message.
bool TFrmSatinAlma::duzenlenebilir()
{
    if (TFBaseHareket::glbDurum != Gozat || m_saltOkunur)
        return false;
    if (FaturaKayitliMi() > 0) {
        Dialogs::showMessage(QStringLiteral("Faturalanmış Hareketler Değiştirilemez!"));
        return false;
    }
    if (KayitForm == m_sa.belge.formNo)
        return true;
    Dialogs::showMessage(yazanBaskaMesaj());
    return false;
}

void TFrmSatinAlma::BtnDegistirClick()
{
    if (!duzenlenebilir())
        return;
    // Dropped before editing begins, so that new lines are priced from the cards as they are now.
    service().kartFiyatlariniUnut();
    TFrmStokBelgesi::BtnDegistirClick();
}

void TFrmSatinAlma::BtnSilClick()
{
    if (!duzenlenebilir())
        return;
    TFrmStokBelgesi::BtnSilClick();
}

bool TFrmSatinAlma::DegistirYetki(const QString& kullanici, int formNo)
{
    if (m_saltOkunur)
        return false;
    // An approved request stands in for the missing right: m_istek 1 allows editing, and 2 does
    // the same for deleting in SilYetki. The read-only state overrides both.
    return TFrmStokBelgesi::DegistirYetki(kullanici, formNo) || m_istek == 1;
}

bool TFrmSatinAlma::SilYetki(const QString& kullanici, int formNo)
{
    if (m_saltOkunur)
        return false;
    return TFrmStokBelgesi::SilYetki(kullanici, formNo) || m_istek == 2;
}

void TFrmSatinAlma::yuklendi(const StokBelgesi& b)
{
    // the stored `bcode` is what the net price exceeds the VAT base by
    for (int r = 0; r < mt->rowCount(); ++r) {
        // Turns the stored difference back into the net price: a stored 20 with a BirimFiyat of
        // 100 is shown as 120.
        mt->setValue(r, QStringLiteral("BCode"),
                     mt->value(r, QStringLiteral("BCode")).toDouble() + mt->value(r, QStringLiteral("BirimFiyat")).toDouble());
        // Marks the loaded barcode as already priced, so that putting it back after a refused
        // entry does not reprice the line.
        mt->setValue(r, kFiyatliBarkod, mt->value(r, QStringLiteral("BarkodNo")));
    }
    // a stored 0 takes the day's rate where there is one
    const auto kur = [&](QVariant& k, const char* pb) {
        // A positive stored rate is kept, as is the stored value when the document has no valid
        // date. If the day has no rate, the value becomes 0.
        if (!(k.toDouble() > 0) && b.tarih.isValid()) {
            const QVariant gun = gunKuru(*Dm, b.tarih, QLatin1String(pb));
            k = gun.isNull() ? QVariant(0.0) : gun;
        }
    };
    kur(IslemKurUsd, "USD");
    kur(IslemKurEur, "EUR");
    kur(IslemKurGbp, "GBP");
}

void TFrmSatinAlma::faturaIkonu()
{
    const bool faturali = Link_FaturaSistemNo > 0;
    // The state is also kept as a property, since the picture may be missing; the label is then
    // empty but still has its tooltip.
    imgCari->setProperty("faturali", faturali);
    const QString dosya = QDir(Dm ? Dm->ExeYolu : QString())
                              .filePath(faturali ? QStringLiteral("Picture/ok.ico") : QStringLiteral("Picture/close.ico"));
    imgCari->setPixmap(QFileInfo::exists(dosya) ? QPixmap(dosya) : QPixmap());
    imgCari->setToolTip(faturali ? QStringLiteral("Faturalandı") : QStringLiteral("Faturalanmadı"));
}

void TFrmSatinAlma::okundu(const StokBelgesi& b)
{
    service().kartFiyatlariniUnut();
    faturaIkonu();
    // Reset before the read-only return, so that a request approved for one document does not
    // carry over to the next.
    m_istek = 0;
    if (m_saltOkunur) {
        BtnDegistir->setEnabled(false);
        BtnSil->setEnabled(false);
        return;
    }
    const QString kullanici = Dm->glbKullaniciAdi;
    const bool degistir = TFrmStokBelgesi::DegistirYetki(kullanici, Tag),
               sil = TFrmStokBelgesi::SilYetki(kullanici, Tag);
    // With both rights there is nothing a request could add, so none is looked up.
    if (degistir && sil)
        return;
    // an approved request opens the one button it was made for (not used up by a save)
    m_istek = Dm->IstekKontrol(kullanici, QString::fromUtf8(m_sa.istekKelimesi), QString::number(b.hareketNo));
    if (m_istek == 1 && !degistir)
        BtnDegistir->setEnabled(true);
    else if (m_istek == 2 && !sil)
        BtnSil->setEnabled(true);
}

// Opens a document for viewing, deleted ones included. m_saltOkunur has to be set before KayitOku
// because okundu checks it during the load; it stays set afterwards, and BtnEkleClick clears it.
// SilinmisGoster is restored once the document is read.
void TFrmSatinAlma::KayitOkuYonetim(qint64 no)
{
    {
        const QScopedValueRollback silinmis(SilinmisGoster, true);
        m_saltOkunur = true;
        KayitOku(no);
    }
    // Repeated here so that the buttons are off even if the load ended before okundu.
    BtnDegistir->setEnabled(false);
    BtnSil->setEnabled(false);
    // Used up by this call, so that the next showing of the form reads normally.
    YonetimGoster = false;
}

qint64 TFrmSatinAlma::belgeKaydet(StokBelgesi& b, bool yeni)
{
    return service().kaydet(b, yeni);
}

// Remembers the depot and currency of the saved document under the section from which BtnEkleClick
// takes its defaults.
void TFrmSatinAlma::kaydedildi(const StokBelgesi& b)
{
    IniFile ini(formsIniPath());
    ini.writeString(QString::fromUtf8(m_sa.iniBolum), QStringLiteral("DepoKod"), b.depoKod);
    ini.writeString(QString::fromUtf8(m_sa.iniBolum), QStringLiteral("ParaBirimi"), b.paraBirimi);
}

void TFrmSatinAlma::FormShow()
{
    TFrmStokBelgesi::FormShow();
    if (!Dm)
        return;
    bool ok = false;
    const int foy = IniFile(formsIniPath()).readString(QString::fromUtf8(m_sa.foyBolum), QStringLiteral("Foy")).toInt(&ok);
    // A setting that is missing, not a number or out of range falls back to the first entry: of
    // the two entries 0 and 1 are valid, so a stored 2 selects 0.
    CbFoyKalemleri->setCurrentIndex(ok && foy >= 0 && foy < CbFoyKalemleri->count() ? foy : 0);
    // A given document number takes precedence over a given account. If it is not a number, no
    // document is read and the account is not used either.
    if (!DefaultHareketNo.trimmed().isEmpty()) {
        bool sayi = false;
        const qint64 no = DefaultHareketNo.trimmed().toLongLong(&sayi);
        sessizEkle(AutoEdit);
        if (sayi) {
            if (YonetimGoster)
                KayitOkuYonetim(no);
            else
                KayitOku(no);
        }
    } else if (!DefaultCariNo.trimmed().isEmpty()) {
        // The account is filled in once the new document has really begun. setText does not count
        // as leaving the field, so the exit check is called directly.
        if (ekleBaslat()) {
            EdtCariNo->setText(DefaultCariNo.trimmed());
            EdtCariNoExit();
        }
    }
}

void TFrmSatinAlma::FormClose()
{
    TFrmStokBelgesi::FormClose();
    // Guarded, so that a settings file that cannot be written does not disturb the closing of the
    // form.
    if (Dm)
        guarded([this] {
            IniFile(formsIniPath()).writeInteger(QString::fromUtf8(m_sa.foyBolum), QStringLiteral("Foy"),
                                                 CbFoyKalemleri->currentIndex());
        });
}

} // namespace talvo
