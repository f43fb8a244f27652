/*
 * Shows the position at one date in one output currency as a grid of rows computed by
 * OzelIcmalService::hesapla. Showing the form, pressing the refresh button and closing the
 * currency list all end in BtnYenileClick, which empties the table first and fills it only after a
 * complete calculation. Each row carries its index into icmalSatirlari() in the hidden Satir
 * field, and a double click uses that index to choose the window to open. Those windows take the
 * date and currency that stand in the boxes at that moment.
 */
#include "reports/OzelIcmalEkrani.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "reports/FinansRaporTaban.h"
#include "reports/OzelIcmalListeleri.h"
#include "reports/OzelIcmalService.h"
#include "shell/IslemIlerleme.h"
#include "shell/MenuService.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QAbstractItemView>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The key of this form in the Screens registry; FormShow, FormClose and the destructor must all
// use the same one.
const QString kSinif = QStringLiteral("TFOzelIcmalEkrani");
const QString kIzgara = QStringLiteral("OzelIcmalEkrani");

// The close-up of the output currency refreshes, whether or not the choice changed.
class KapanisListesi : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Called after the list has closed; it may stay empty, since hidePopup tests it first.
    std::function<void()> kapaninca;
    void hidePopup() override
    {
        // the box hides its list on its own when it is hidden or destroyed: no close-up then
        const bool acikti = view()->window()->isVisible();
        // The visibility had to be read before this call, because afterwards the list is hidden in
        // every case and the test below would never pass.
        QComboBox::hidePopup();
        // Qt calls hidePopup from its own event handling, which exceptions must not cross, so the
        // callback runs under guarded.
        if (acikti && kapaninca)
            guarded(kapaninca);
    }
};

// A list that needs only the output currency and the date.
template <class Liste>
void listeAc(const QString& pb, const QString& tarih)
{
    // Liste can be any window type with PB and gTarih that modal accepts. It lives on the stack,
    // so nothing may keep a pointer to it after this returns.
    Liste f(nullptr);
    f.PB = pb;
    f.gTarih = tarih;
    TFOzelIcmalListe::modal(f);
}

} // namespace

// Builds only the widgets, the table's fields and the connections; the date and the figures come
// with FormShow.
TFOzelIcmalEkrani::TFOzelIcmalEkrani(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FOzelIcmalEkrani"));
    setWindowTitle(QStringLiteral("ÖZEL İCMAL EKRANI"));
    resize(520, 640);
    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    auto* lbTarih = new QLabel(QStringLiteral("TARİH"), cxGroupBox1);
    lbTarih->setObjectName(QStringLiteral("lbTarih"));
    Ed_Tarih = new QLineEdit(cxGroupBox1);
    Ed_Tarih->setObjectName(QStringLiteral("Ed_Tarih"));
    // With this mask an untouched box returns its two dots, not an empty string, so a test for
    // empty text would not catch it.
    Ed_Tarih->setInputMask(QStringLiteral("99.99.9999;_"));
    auto* lbPB = new QLabel(QStringLiteral("PB"), cxGroupBox1);
    lbPB->setObjectName(QStringLiteral("lbPB"));
    // Kept in a local of the derived type because the member is a plain QComboBox, which has no
    // kapaninca.
    auto* pb = new KapanisListesi(cxGroupBox1);
    cb_DokumParaBirimi = pb;
    cb_DokumParaBirimi->setObjectName(QStringLiteral("cb_DokumParaBirimi"));
    cb_DokumParaBirimi->addItems(kDortParaBirimi);
    cb_DokumParaBirimi->setCurrentIndex(0);
    pb->kapaninca = [this] { BtnYenileClick(); };
    BtnYenile = new QPushButton(cxGroupBox1);
    BtnYenile->setObjectName(QStringLiteral("BtnYenile"));
    BtnYenile->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    for (QWidget* w : std::initializer_list<QWidget*>{lbTarih, Ed_Tarih, lbPB, cb_DokumParaBirimi, BtnYenile})
        ust->addWidget(w);
    ust->addStretch(1);
    lay->addLayout(ust);

    // BtnYenileClick appends its values by position, so the order of these four fields must match
    // the list it builds.
    mt.addField(QStringLiteral("Baslik"));
    mt.addField(QStringLiteral("Borc"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("Alacak"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("Satir"), QMetaType(QMetaType::Int));
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(&mt);
    dbgTV->setEditable(false);
    dbgTV->setInsertAllowed(false);
    dbgTV->setDeleteAllowed(false);
    GridColumn* baslik = dbgTV->addColumn(QStringLiteral("dbgTVBaslik"), QStringLiteral("Baslik"), QString(), 220);
    baslik->setReadOnly(true);
    QFont kalin(QStringLiteral("Tahoma"), 13);
    kalin.setBold(true);
    baslik->setCellFont(kalin);
    baslik->setBackground(palette().color(QPalette::Window));
    // sky blue and money green
    for (const auto& [ad, renk] : {std::pair{"Borc", QColor(0xA6, 0xCA, 0xF0)}, {"Alacak", QColor(0xC0, 0xDC, 0xC0)}}) {
        // The field name yields the rest: "Borc" gives the column "dbgTVBorc" with the caption
        // "BORC".
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(ad), QLatin1String(ad),
                                         QString::fromLatin1(ad).toUpper(), 130);
        c->setReadOnly(true);
        c->setDisplayFormat(bicim::kIkiHane);
        c->setBackground(renk);
    }
    dbgTV->addColumn(QStringLiteral("dbgTVSatir"), QStringLiteral("Satir"), QString(), 10)->setVisible(false);
    lay->addWidget(dbgTV, 1);
    lbKurEksik = new QLabel(cxGroupBox1);
    lbKurEksik->setObjectName(QStringLiteral("lbKurEksik"));
    lay->addWidget(lbKurEksik);
    btn1 = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    btn1->setObjectName(QStringLiteral("btn1"));
    lay->addWidget(btn1, 0, Qt::AlignRight);

    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int satir) { dbgTVCellDblClick(satir); });
    connectGuarded(btn1, &QPushButton::clicked, this, [this] { close(); });
    izgaraDuzeni(dbgTV, kIzgara);
}

TFOzelIcmalEkrani::~TFOzelIcmalEkrani()
{
    // mt is a member and is destroyed before the base class deletes the child widgets, so the grid
    // must let go of it here.
    dbgTV->setTable(nullptr);
    // Repeats the release in FormClose for a form that is destroyed without having been closed.
    Screens::releaseInstance(kSinif, this);
}

void TFOzelIcmalEkrani::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    // Set on each show, so a date typed in an earlier showing is replaced by the database's date.
    Ed_Tarih->setText(fmt::dateToStr(TDm::GetSqlDate()));
    // BtnYenileClick lets Abort through, so this direct call needs the same guard as the button's
    // connection.
    guarded([this] { BtnYenileClick(); });
}

void TFOzelIcmalEkrani::FormClose()
{
    TFBaseForm::FormClose();
    Screens::releaseInstance(kSinif, this);
}

void TFOzelIcmalEkrani::BtnYenileClick()
{
    // Emptied before anything can fail: after an error the grid is blank and does not show old
    // figures beside a new date or currency.
    mt.clear();
    lbKurEksik->clear();
    IcmalSonucu r;
    try {
        const QDate d = girilenTarih(Ed_Tarih->text());
        BugununKurlari kurlar(*Dm, [](const QString& pb) { return bugununKuru(*Dm, pb); });
        // Declared inside the try so that it is already destroyed when a handler below shows its
        // message.
        IslemIlerleme ilerleme(QStringLiteral("Özel icmal hazırlanıyor..."), this);
        r = OzelIcmalService(*Dm).hesapla(d, cb_DokumParaBirimi->currentText(), kurlar,
                                          [&ilerleme](int i, int n) { return ilerleme(i, n); });
    } catch (const Abort&) {
        // An abort passes on without the failure message below; the table stays empty.
        throw;
    } catch (const Error& e) {
        // a summary without some of its rows would read as the whole position
        Dialogs::showError(QStringLiteral("İcmal Hazırlanamadı!"), e);
        return;
    }
    mt.beginUpdate();
    for (const IcmalKalemi& k : r.kalemler)
        mt.appendRow(QVariantList{k.baslik, k.borc, k.alacak, k.satir});
    mt.endUpdate();
    KurEksigi eksik;
    eksik.ekle(r.kurEksik);
    lbKurEksik->setText(eksik.metin());
    // The flag keeps this notice to once in the life of the form, however often the user
    // refreshes.
    if (r.stokHesaplanmadi && !m_stokDendi) {
        m_stokDendi = true;
        Dialogs::showMessage(stokAyariMetni(Dm->FLGOZELICMAL));
    }
}

void TFOzelIcmalEkrani::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= mt.rowCount())
        return;
    // The grid row is not the index, since rows without a rate are left out: with item 2 missing,
    // item 3 stands in grid row 2 but still holds Satir 3. The total row holds -1 and is turned
    // away by the next test.
    const int i = mt.value(row, QStringLiteral("Satir")).toInt();
    if (i < 0 || i >= icmalSatirlari().size())
        return;   // "TOPLAM"
    const IcmalSatiri& s = icmalSatirlari()[i];
    const QString pb = cb_DokumParaBirimi->currentText();
    const QString tarih = Ed_Tarih->text();
    switch (s.acilis) {
    case IcmalAcilis::Yok:
        return;
    case IcmalAcilis::Cari: {
        TFOzelIcmalCari f(nullptr);
        f.Karsiliksiz = QString::fromLatin1(s.karsiliksiz);
        f.glbM_S = QString::fromLatin1(s.hesap);
        f.KapaliHaric = s.kapaliHaric;
        f.gTarih = tarih;
        f.PB = pb;
        TFOzelIcmalListe::modal(f);
        return;
    }
    // Both kinds share one path; cekSenetAc tells them apart by s.acilis.
    case IcmalAcilis::Cek:
    case IcmalAcilis::Senet:
        cekSenetAc(s);
        return;
    case IcmalAcilis::Mizan: {
        // The root is looked up before the rights are checked, so a row without one does nothing
        // and shows no message.
        const QString kok = OzelIcmalService(*Dm).kok(s.rol);
        if (kok.isEmpty())
            return;   // no root: the range would take every account
        if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 174430)) {
            Dialogs::showMessage(yetkiYokMetni("Fiş Mizan"));
            return;
        }
        // The range runs from a fixed first day to the date in the box, so the trial balance
        // covers the years up to that date and not a single period.
        FisRaporuAyari a{"TFFisMizan", "Fiş Mizan", QStringLiteral("01.01.2000"), tarih, OzelIcmalService::kokAraligi(kok)};
        a.ozetMizani = true;
        fisRaporuCalistir(a);
        return;
    }
    case IcmalAcilis::Stok:
        listeAc<TFOzelIcmalStok>(pb, tarih);
        return;
    case IcmalAcilis::KrediKarti:
        listeAc<TFOzelIcmalKK>(pb, tarih);
        return;
    }
}

// Opens the cheque or the note screen through the interface they share, set up from the row. The
// screen is created by name, so this file needs neither class.
void TFOzelIcmalEkrani::cekSenetAc(const IcmalSatiri& s)
{
    const bool cek = s.acilis == IcmalAcilis::Cek;
    const int formNo = cek ? 175100 : 175300;
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, formNo)) {
        Dialogs::showMessage(yetkiYokMetni(cek ? "Özel Çek" : "Özel Senet"));
        return;
    }
    const QString sinif = cek ? QStringLiteral("TFOzelCekEkrani") : QStringLiteral("TFOzelSenetEkrani");
    // One instance at a time: a second one would take over the registry entry of the screen
    // already open.
    if (Screens::instance(sinif))
        return;
    QWidget* w = Screens::create(sinif, nullptr);
    auto* a = dynamic_cast<CekSenetEkraniArayuz*>(w);
    auto* d = qobject_cast<QDialog*>(w);
    // The widget must offer the interface to be set up and be a QDialog to be shown. A null from
    // create fails both casts and ends here too, where deleting null does nothing.
    if (!a || !d) {
        delete w;
        Dialogs::showMessage(Screens::notAvailableText(cek ? QStringLiteral("Özel Çek Ekranı") : QStringLiteral("Özel Senet Ekranı")));
        return;
    }
    // From here on each way out, an exception included, releases the registry entry and then
    // deletes the widget; in the other order the registry would briefly hold a dead pointer. The
    // branch above returns before this guard exists and so deletes by itself.
    const auto birak = qScopeGuard([w, sinif] {
        Screens::releaseInstance(sinif, w);
        delete w;
    });
    Screens::setInstance(sinif, w);
    setFormTag(w, formNo);
    // The row's conditions and the currency go in before either branch below makes the first run.
    a->onAyarla({QString::fromLatin1(s.acilisKarsiliksiz), QString::fromLatin1(s.acilisDurum),
                 cb_DokumParaBirimi->currentText(), s.kendi});
    // own documents come with their box, not with a kind condition
    const BelgeTipi tip = s.tip == BelgeTipi::Kendi ? BelgeTipi::Hepsi : s.tip;
    // the cheque screen takes its kind after its first run, the note screen before it
    if (cek) {
        a->BtnYazdirClick();
        a->tipAyarla(tip);
    } else {
        a->tipAyarla(tip);
        a->BtnYazdirClick();
    }
    TFOzelIcmalListe::modal(*d);
}

} // namespace talvo
