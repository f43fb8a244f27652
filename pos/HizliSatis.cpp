/*
 * Runs the till screen on which a receipt is filled by scanning, for sales and, when m_tur.iade is
 * set, for returns. The receipt lives in satis, and the widgets only show it. A code travels from
 * EdtBarkodNo through BtnGirisClick into a line of satis.mtSatis, then through satirPost, which
 * checks it and refreshes totals, pictures and the second display. BtnEkleClick must open a
 * receipt first, as most entry steps ask eklemeVeyaDegistirme. AutoEdit marks the screen's own
 * writes to the table, so that they are not taken for the user's edits.
 */
#include "pos/HizliSatis.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/BarkodOkuma.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "pos/HizliSatisDegisim.h"
#include "pos/HizliSatisDialoglari.h"
#include "pos/HizliSatisEkran2.h"
#include "pos/HizliSatisMusteri.h"
#include "pos/ResimSeridi.h"
#include "pos/UrunSatirlari.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

namespace {


// One format for all seven figures of the totals block, the quantity included, so a change here
// shows in each of them.
QString para(double v)
{
    return fmt::formatFloat(bicim::kIkiHane, v);
}

// The parent owns the button. Without a layout the caller places it itself, as the grids do, which
// need a row and a column.
QPushButton* dugme(QWidget* parent, QLayout* l, const char* ad, const QString& yazi)
{
    auto* b = new QPushButton(yazi, parent);
    b->setObjectName(QLatin1String(ad));
    // In a Qt dialog an auto-default button answers the Enter key, and on this screen Enter
    // confirms a code.
    b->setAutoDefault(false);
    setTag(b, 1);   // the handlers decide by mode themselves
    if (l)
        l->addWidget(b);
    return b;
}

// The object name matters beyond styling: ekraniKur later looks up LblDegisimTutarBaslik by name
// to hide it on returns.
QLabel* etiket(QWidget* parent, const char* ad, const QString& yazi = {})
{
    auto* l = new QLabel(yazi, parent);
    l->setObjectName(QLatin1String(ad));
    return l;
}

// The reader's answer for a code; an empty or malformed code finds no stock code.
TTalvoBarcode barkodOku(const QString& kod)
{
    return kod.isEmpty() ? TTalvoBarcode(Dm) : barkoduOku(Dm, kod);
}

// The product of a line from the reader; the prices are the caller's.
void urunuYaz(MemTable& t, int row, const TTalvoBarcode& okuyucu, const QString& kod)
{
    t.setValue(row, QStringLiteral("StokKod"), okuyucu.stokkod);
    t.setValue(row, QStringLiteral("Unvan"), Dm->GetStokKodUnvanList(okuyucu.stokkod));
    t.setValue(row, QStringLiteral("ModelKod"), okuyucu.modelkod);
    // Keeps the code as it was entered; the stock code the reader found in it stands apart in
    // StokKod.
    t.setValue(row, QStringLiteral("BarkodNo"), kod);
    t.setValue(row, QStringLiteral("ParaBirimi"), QStringLiteral("TL"));
}

} // namespace

TFHizliSatis::TFHizliSatis(QWidget* parent) : TFHizliSatis(satisTuru(), parent) {}

// Dm is dereferenced for the four helpers, so it must exist before any such screen is made. All of
// them work on the same kind of receipt, which tur describes.
TFHizliSatis::TFHizliSatis(const HizliSatisTuru& tur, QWidget* parent)
    : TFBaseHareket(parent), m_tur(tur), m_servis(*Dm), m_kayit(*Dm, tur), m_oku(*Dm, tur), m_belge(*Dm, tur)
{
    // Drops the first letter of the class name, so TFHizliSatisIade becomes FHizliSatisIade. The
    // name also begins the keys handed to the search dialogs, so changing it changes those keys
    // too.
    setObjectName(QLatin1String(tur.sinif).mid(1));
    setWindowTitle(QString::fromUtf8(tur.baslik));
    Tag = tur.formNo;
    // The object has to outlive its window: acEkran deletes the screens it opens itself, and
    // BtnCikisClick goes on working after close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Must come before izgaraDuzeni, since dbgTV is created in it.
    ekraniKur();
    izgaraDuzeni(dbgTV, QLatin1String(m_tur.izgara));
}

TFHizliSatis::~TFHizliSatis()
{
    // Clears the entry only if it still points here, so that another screen registered under the
    // same class stays known.
    if (Screens::instance(QLatin1String(m_tur.sinif)) == this)
        Screens::setInstance(QLatin1String(m_tur.sinif), nullptr);
}

// Builds three columns, the picture strip, the lines with their actions, and the totals with
// customer, keypad and payments, and connects the handlers last, when every widget they touch
// exists. The parts hang on cxGroupBox2, which the base class must have made by then.
void TFHizliSatis::ekraniKur()
{
    auto* kok = new QHBoxLayout(cxGroupBox2);

    // picture strip and lines
    mtResim = new MemTable(this);
    // An integer because ResimYukle sorts by this field; as text, 10 would come before 2.
    mtResim->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mtResim->addField(QStringLiteral("ResimYolu"));
    dbgResim = new QListWidget(cxGroupBox2);
    dbgResim->setObjectName(QStringLiteral("dbgResim"));
    dbgResim->setIconSize(QSize(64, 64));
    dbgResim->setFixedWidth(90);
    kok->addWidget(dbgResim);

    auto* orta = new QVBoxLayout;
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    dbgTV->setTable(&satis.mtSatis);
    dbgTV->addColumn(QStringLiteral("dbgTVSiraNo"), QStringLiteral("SiraNo"), QStringLiteral("SiraNo"), 40)
        ->setVisible(false);
    satirSutunlariniKur(dbgTV);
    // Rows edited in the grid pass the same checks as scanned ones, and satirPost's answer tells
    // the grid whether the row was accepted.
    dbgTV->setRowPoster([this](int row) { return satirPost(row); });
    dbgTV->setRowDeleter([](int) { return false; });   // lines go through "Satırı Sil"
    connect(&satis.mtSatis, &MemTable::valueChanged, this, [this](int row, int field) { satirAlaniDegisti(row, field); });
    orta->addWidget(dbgTV, 1);
    auto* satirDugmeleri = new QHBoxLayout;
    BtnOnceki = dugme(cxGroupBox2, satirDugmeleri, "BtnOnceki", QStringLiteral("▲"));
    BtnSonraki = dugme(cxGroupBox2, satirDugmeleri, "BtnSonraki", QStringLiteral("▼"));
    BtnUrunAra = dugme(cxGroupBox2, satirDugmeleri, "BtnUrunAra", QStringLiteral("Ürün..."));
    orta->addLayout(satirDugmeleri);

    // list actions
    auto* liste = new QGridLayout;
    // Indexed by button number, so the empty entries at 0 and 14 keep the others in step; the loop
    // below creates no button for either.
    static const char* const listeYazilari[] = {
        "", "Fiş Bul", "Ürün Kodu Değiştir", "Miktar Gir", "Ürün Değişim Kartı", "Satır Açıklaması",
        "Fiş Açıklaması", "Fiş Tarihi Değiştir", "Ürün Sorgula", "Fiyat Değiştir", "Fiyat İskontosu", "Satırı Sil",
        "Fiyat Sorgula", "Döviz Kurları", "", "Ödeme Planı Değiştir"};
    for (int i = 1; i <= 15; ++i) {
        if (i == 14)
            continue;
        const QByteArray ad = "BtnListe" + QByteArray::number(i);
        BtnListe[i] = dugme(cxGroupBox2, nullptr, ad.constData(), QString::fromUtf8(listeYazilari[i]));
        // Three to a row, counted from 1: button 5 lands in row 1, column 1. Button 15 lands in
        // row 4, column 2, and the place of the skipped 14 stays free beside it.
        liste->addWidget(BtnListe[i], (i - 1) / 3, (i - 1) % 3);
    }
    orta->addLayout(liste);
    kok->addLayout(orta, 3);

    // totals, customer, code field, keypad, payments
    auto* sag = new QVBoxLayout;
    auto* toplam = new QGridLayout;
    // Adds a caption and a right-aligned figure in row r and returns the figure's label. The
    // caption gets the same object name with Baslik added, which lets it be found again.
    const auto toplamSatiri = [&](int r, const QString& yazi, const char* ad) {
        QLabel* baslik = etiket(cxGroupBox2, (QByteArray(ad) + "Baslik").constData(), yazi);
        toplam->addWidget(baslik, r, 0);
        QLabel* l = etiket(cxGroupBox2, ad, para(0));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        toplam->addWidget(l, r, 1);
        return l;
    };
    LblDegisimTutar = toplamSatiri(0, QStringLiteral("Değişim Tutar"), "LblDegisimTutar");
    LblMusteriIskonto = toplamSatiri(1, QStringLiteral("Musteri İskontosu"), "LblMusteriIskonto");
    LblToplam = toplamSatiri(2, QStringLiteral("Toplam"), "LblToplam");
    LblIndirimKarti = toplamSatiri(3, QStringLiteral("İndirim Kartı"), "LblIndirimKarti");
    lblMiktar = toplamSatiri(4, QStringLiteral("Miktar"), "lblMiktar");
    LblNetTutar = toplamSatiri(5, QStringLiteral("Net Tutar"), "LblNetTutar");
    LblKalanTutar = toplamSatiri(6, QStringLiteral("Kalan"), "LblKalanTutar");
    sag->addLayout(toplam);

    auto* musteri = new QGridLayout;
    musteri->addWidget(new QLabel(QStringLiteral("Müşteri Kodu"), cxGroupBox2), 0, 0);
    LblMusteriKodu = etiket(cxGroupBox2, "LblMusteriKodu");
    musteri->addWidget(LblMusteriKodu, 0, 1);
    musteri->addWidget(new QLabel(QStringLiteral("Tckn\\Vkn No"), cxGroupBox2), 1, 0);
    LblVergiNo = etiket(cxGroupBox2, "LblVergiNo");
    musteri->addWidget(LblVergiNo, 1, 1);
    musteri->addWidget(new QLabel(QStringLiteral("İletişim Adresi"), cxGroupBox2), 2, 0);
    LblAdres = etiket(cxGroupBox2, "LblAdres");
    musteri->addWidget(LblAdres, 2, 1);
    lblFaturaAdres = etiket(cxGroupBox2, "lblFaturaAdres");
    lblFaturaAdres->setWordWrap(true);
    musteri->addWidget(lblFaturaAdres, 3, 0, 1, 2);
    ImgMusteriResmi = etiket(cxGroupBox2, "ImgMusteriResmi");
    ImgMusteriResmi->setFixedSize(80, 80);
    ImgMusteriResmi->setScaledContents(true);
    musteri->addWidget(ImgMusteriResmi, 0, 2, 3, 1);
    auto* musteriDugmeleri = new QHBoxLayout;
    BtnMusteriBul = dugme(cxGroupBox2, musteriDugmeleri, "BtnMusteriBul", QStringLiteral("Müşteri"));
    BtnMusteriEkle = dugme(cxGroupBox2, musteriDugmeleri, "BtnMusteriEkle", QStringLiteral("Yeni Müşteri"));
    BtnMusteriDuzenle = dugme(cxGroupBox2, musteriDugmeleri, "BtnMusteriDuzenle", QStringLiteral("Müşteri Seç"));
    musteri->addLayout(musteriDugmeleri, 4, 0, 1, 3);
    sag->addLayout(musteri);

    EdtBarkodNo = new QLineEdit(cxGroupBox2);
    EdtBarkodNo->setObjectName(QStringLiteral("EdtBarkodNo"));
    setTag(EdtBarkodNo, 2);
    sag->addWidget(EdtBarkodNo);
    auto* tus = new QGridLayout;
    static const char* const rakamlar[] = {"BtnSifir", "BtnBir", "BtnIki", "BtnUc", "BtnDort",
                                           "BtnBes", "BtnAlti", "BtnYedi", "BtnSekiz", "BtnDokuz"};
    for (int n = 0; n <= 9; ++n) {
        QPushButton* b = dugme(cxGroupBox2, nullptr, rakamlar[n], QString::number(n));
        // Digits 1 to 9 fill the first three rows from the top left, so 7 goes to place 6, row 2,
        // column 0. Zero takes place 10, row 3, column 1, between the delete and enter keys.
        const int yer = n == 0 ? 10 : n - 1;
        tus->addWidget(b, yer / 3, yer % 3);
        // n is captured by value because the loop variable is gone when the key is pressed. The
        // digit goes to the end of the text, wherever the cursor stands.
        connectGuarded(b, &QPushButton::clicked, this, [this, n] { EdtBarkodNo->setText(EdtBarkodNo->text() + QString::number(n)); });
    }
    BtnSilme = dugme(cxGroupBox2, nullptr, "BtnSilme", QStringLiteral("Sil"));
    tus->addWidget(BtnSilme, 3, 0);
    BtnGiris = dugme(cxGroupBox2, nullptr, "BtnGiris", QStringLiteral("Giriş"));
    tus->addWidget(BtnGiris, 3, 2);
    sag->addLayout(tus);

    auto* odeme = new QGridLayout;
    BtnListeyiOnayla = dugme(cxGroupBox2, nullptr, "BtnListeyiOnayla", QStringLiteral("LİSTEYİ ONAYLA"));
    BtnNakit = dugme(cxGroupBox2, nullptr, "BtnNakit", QStringLiteral("NAKİT"));
    BtnKrediKarti = dugme(cxGroupBox2, nullptr, "BtnKrediKarti", QStringLiteral("KREDİ KARTI"));
    BtnIndirimKarti = dugme(cxGroupBox2, nullptr, "BtnIndirimKarti", QStringLiteral("İNDİRİM KARTI"));
    BtnSodekso = dugme(cxGroupBox2, nullptr, "BtnSodekso", QStringLiteral("SODEXO"));
    BtnPlasiyer = dugme(cxGroupBox2, nullptr, "BtnPlasiyer", QStringLiteral("PLASİYER"));
    BtnKasiyer = dugme(cxGroupBox2, nullptr, "BtnKasiyer", QStringLiteral("KASİYER"));
    cxButton1 = dugme(cxGroupBox2, nullptr, "cxButton1", QStringLiteral("İade"));
    cxButton2 = dugme(cxGroupBox2, nullptr, "cxButton2", QStringLiteral("Değişim"));
    // The order of this list is the order on the screen, three to a row.
    const QList<QPushButton*> odemeler{BtnListeyiOnayla, BtnNakit, BtnKrediKarti, BtnIndirimKarti, BtnSodekso,
                                       BtnPlasiyer, BtnKasiyer, cxButton1, cxButton2};
    for (int i = 0; i < odemeler.size(); ++i)
        odeme->addWidget(odemeler[i], i / 3, i % 3);
    sag->addLayout(odeme);
    sag->addStretch(1);
    kok->addLayout(sag, 2);

    // handlers
    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    // These words are arguments for gez, not captions, so they must stay exactly as gez expects
    // them.
    const std::pair<QToolButton*, const char*> gezinti[] = {
        {dxBarLargeButton1, "İlk"}, {dxBarLargeButton2, "Son"}, {dxBarLargeButton3, "Sonraki"}, {dxBarLargeButton4, "Önceki"}};
    for (const auto& [dugmesi, yon] : gezinti)
        connectGuarded(dugmesi, &QToolButton::clicked, this, [this, y = QString::fromUtf8(yon)] { gez(y); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(BtnGiris, &QPushButton::clicked, this, [this] { BtnGirisClick(); });
    // on the return screen only the keypad's enter takes a code
    if (!m_tur.iade)
        connectGuarded(EdtBarkodNo, &QLineEdit::returnPressed, this, [this] { BtnGirisClick(); });
    if (m_tur.iade) {
        // Hidden, not left out, because shared code such as toplamlariGoster still writes to
        // LblDegisimTutar on a return.
        for (QWidget* w : QList<QWidget*>{BtnKrediKarti, cxButton1, cxButton2, LblDegisimTutar})
            w->hide();
        if (auto* baslik = findChild<QLabel*>(QStringLiteral("LblDegisimTutarBaslik")))
            baslik->hide();
    }
    connectGuarded(BtnSilme, &QPushButton::clicked, this, [this] {
        // QString::chopped needs a length no greater than the text, so an empty field must not
        // reach it.
        if (!EdtBarkodNo->text().isEmpty())
            EdtBarkodNo->setText(EdtBarkodNo->text().chopped(1));
    });
    connectGuarded(BtnOnceki, &QPushButton::clicked, this, [this] { BtnOncekiClick(); });
    connectGuarded(BtnSonraki, &QPushButton::clicked, this, [this] { BtnSonrakiClick(); });
    connectGuarded(BtnUrunAra, &QPushButton::clicked, this, [this] { dbgTVStokKodPropertiesButtonClick(); });
    connectGuarded(BtnListeyiOnayla, &QPushButton::clicked, this, [this] { BtnListeyiOnaylaClick(); });
    connectGuarded(BtnNakit, &QPushButton::clicked, this, [this] { BtnNakitClick(); });
    connectGuarded(BtnKrediKarti, &QPushButton::clicked, this, [this] { BtnKrediKartiClick(); });
    connectGuarded(BtnPlasiyer, &QPushButton::clicked, this, [this] { BtnPlasiyerClick(); });
    connectGuarded(BtnKasiyer, &QPushButton::clicked, this, [this] { BtnKasiyerClick(); });
    connectGuarded(BtnMusteriBul, &QPushButton::clicked, this, [this] { BtnMusteriBulClick(); });
    connectGuarded(BtnMusteriEkle, &QPushButton::clicked, this, [this] { BtnMusteriEkleClick(); });
    connectGuarded(BtnMusteriDuzenle, &QPushButton::clicked, this, [this] { BtnMusteriDuzenleClick(); });
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    // Pairs button numbers with handlers; button 15 runs the same plan dialog as BtnListeyiOnayla.
    // A number entered here must be one for which the loop above made a button.
    const std::pair<int, void (TFHizliSatis::*)()> listeler[] = {
        {2, &TFHizliSatis::BtnListe2Click},   {3, &TFHizliSatis::BtnListe3Click},
        {5, &TFHizliSatis::BtnListe5Click},   {6, &TFHizliSatis::BtnListe6Click},
        {7, &TFHizliSatis::BtnListe7Click},   {8, &TFHizliSatis::BtnListe8Click},
        {9, &TFHizliSatis::BtnListe9Click},   {10, &TFHizliSatis::BtnListe10Click},
        {11, &TFHizliSatis::BtnListe11Click}, {13, &TFHizliSatis::BtnListe13Click},
        {1, &TFHizliSatis::BtnListe1Click},
        {15, &TFHizliSatis::BtnListeyiOnaylaClick}};
    for (const auto& [no, isleyici] : listeler)
        connectGuarded(BtnListe[no], &QPushButton::clicked, this, [this, f = isleyici] { (this->*f)(); });
}

// ---- showing and closing ------------------------------------------------------------------

void TFHizliSatis::FormShow()
{
    TFBaseHareket::FormShow();
    // The two lists run side by side, the same index meaning the same device, so they are cleared
    // and filled together. Without clearing, each showing would add the devices once more.
    SL_KKBanka.clear();
    SL_KKPosNo.clear();
    for (const PosCihazi& c : m_servis.posCihazlari(Dm->glbKullaniciAdi)) {
        SL_KKBanka << c.banka;
        SL_KKPosNo << c.kartNo;
    }
    const IniFile ini(formsIniPath());
    const QString bolum = QLatin1String(m_tur.ayarBolumu);
    satis.Plasiyer = ini.readString(bolum, QStringLiteral("Plasiyer"));
    satis.Kasiyer = ini.readString(bolum, QStringLiteral("Kasiyer"));
    // Shows the names for the codes just read, so it has to follow both assignments.
    PlsKsyUnvan(QStringLiteral("Pls"));
    PlsKsyUnvan(QStringLiteral("Ksy"));
    izgaraDuzenleriniOku();
    pos::monitoreTasi(this, Dm->glbMonitorHareket);
    // Maximized only after the move, so that the window fills the monitor it was sent to.
    setWindowState(windowState() | Qt::WindowMaximized);
    TFHizliSatisEkran2::gosterGerekirse();
}

void TFHizliSatis::FormClose()
{
    TFBaseHareket::FormClose();
    if (pos::monitorlar() > 1 && TFHizliSatisEkran2::varMi())
        TFHizliSatisEkran2::ornek()->bosalt();
    try {
    } catch (const Error&) {
        // a layout that cannot be written is not worth keeping the till open for
    }
}

void TFHizliSatis::BtnCikisClick()
{
    close();
    if (TFHizliSatisEkran2::varMi())
        TFHizliSatisEkran2::ornek()->hide();
}

// ---- receipt -------------------------------------------------------------------------------

void TFHizliSatis::BtnEkleClick()
{
    // The mode changes first because DTarihExit reads the exchange rates only while a receipt is
    // being added or changed.
    DurumDegistir(QStringLiteral("Ekle"));
    AutoEdit = true;
    // The guard drops the flag on every way out, also when a lookup throws; left set, it would
    // make BtnGirisClick ignore all further codes.
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    Temizle(this);
    satis.yeniFis(TDm::GetSqlDate(), TDm::GetSqlTime());
    // Runs after yeniFis has set the date, as it loads the rates into the new receipt.
    DTarihExit();
    mtResim->clear();
    dbgResim->clear();

    // the customer: on a sale the default one, none of the previous receipt's details; a
    // return keeps the customer shown last until another is picked
    if (!m_tur.iade) {
        satis.CariNo = HizliSatisService(*Dm).varsayilanMusteri();
        satis.CariUnvan = satis.CariNo.isEmpty() ? QString() : Dm->GetCariUnvanList(satis.CariNo);
        satis.musteriDetayTemizle();
    }
    satis.MusteriIskonto = 0;
    musteriGoster();

    // warehouse and desk: the single permitted one, then the user's last choice
    satis.DepoKod = Dm->SLDepoKartYetki.size() == 1 ? Dm->SLDepoKartYetki.first() : QString();
    satis.KasaNo = Dm->SLKasaKartYetki.size() == 1 ? Dm->SLKasaKartYetki.first() : QString();
    const IniFile ini(formsIniPath());
    // Overwrites a field only when the settings hold something. With D1 as the sole permitted
    // warehouse and D2 saved, D2 wins; with nothing saved D1 stays, and with two permitted and
    // nothing saved the field is empty. Plasiyer and Kasiyer likewise keep their present value.
    const auto ayar = [&](const char* anahtar, QString& alan) {
        const QString v = ini.readString(QLatin1String(m_tur.ayarBolumu), QLatin1String(anahtar)).trimmed();
        if (!v.isEmpty())
            alan = v;
    };
    ayar("DepoKod", satis.DepoKod);
    ayar("KasaNo", satis.KasaNo);
    ayar("Plasiyer", satis.Plasiyer);
    ayar("Kasiyer", satis.Kasiyer);
    // Spaces and letter case are forgiven, so " usd " counts as USD. Anything but the four codes
    // below leaves the receipt's currency as it was.
    QString pb = ini.readString(QLatin1String(m_tur.ayarBolumu), QStringLiteral("ParaBirimi")).trimmed().toUpper();
    if (QStringList{QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("GBP")}.contains(pb))
        satis.ParaBirimi = pb;
    PlsKsyUnvan(QStringLiteral("Pls"));
    PlsKsyUnvan(QStringLiteral("Ksy"));

    if (pos::monitorlar() > 1 && Dm->glbMonitorEkran2 >= 0 && TFHizliSatisEkran2::varMi())
        TFHizliSatisEkran2::ornek()->bosalt();
    if (!m_tur.iade)
        toplamlariGoster();
    // Opens an empty line, so that there is a row 0 to select and the first scan has a line to
    // fill.
    satis.satirEkle();
    dbgTV->setCurrentRow(0);
    EdtBarkodNo->setFocus();
}

void TFHizliSatis::BtnDegistirClick()
{
    // A receipt can be changed only from viewing mode, and only if it is not another screen's
    // document.
    if (glbDurum != Gozat || baskaEkraninBelgesi())
        return;
    // Zero switches this lock off. With a value of 3, a receipt three days old is refused, while
    // one of two days can still be changed.
    if (Dm->FlgEntegreGun != 0 && satis.DTarih.daysTo(TDm::GetSqlDate()) >= Dm->FlgEntegreGun) {
        Dialogs::showMessage(QStringLiteral("Entegre Tarihi Geçmiş Kayıtlarda Değişiklik Yapılamaz!"));
        return;
    }
    durumaGec(QStringLiteral("Degistir"));
    satis.degistirmeyeGec(TDm::GetSqlTime());
    toplamlariGoster();
}

void TFHizliSatis::BtnVazgecClick()
{
    durumaGec(QStringLiteral("Bos"));
}

// ---- lines -------------------------------------------------------------------------------

int TFHizliSatis::currentRow() const
{
    // Without a selected row the last line counts as current. An empty receipt gives -1, which
    // callers must check before using it as a row.
    const int r = dbgTV->currentRow();
    if (r >= 0)
        return r;
    return satis.mtSatis.rowCount() > 0 ? satis.mtSatis.rowCount() - 1 : -1;
}

// Takes the code in the field as one new line with quantity 1. The code is judged before the mode:
// an unusable one is reported and wiped even when no receipt is open, while a good one stays in
// the field if nothing may be entered.
void TFHizliSatis::BtnGirisClick()
{
    // A second Enter that arrives while a code is still being worked on is dropped.
    if (AutoEdit)
        return;
    const QString kod = EdtBarkodNo->text().trimmed();
    const TTalvoBarcode okuyucu = barkodOku(kod);
    if (okuyucu.stokkod.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Girilen değer geçerli değil."));
        EdtBarkodNo->clear();
        EdtBarkodNo->setFocus();
        return;
    }
    if (!eklemeVeyaDegistirme())
        return;
    // a failed step is shown by the guard; the next scan is taken whatever happened
    AutoEdit = true;
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    // Uses up an empty line first, such as the one BtnEkleClick opens, and adds a row only when
    // there is none.
    int row = satis.bosSatir();
    if (row < 0)
        row = satis.satirEkle();
    satis.SonSiraNo += 1;
    MemTable& t = satis.mtSatis;
    t.setValue(row, QStringLiteral("SiraNo"), satis.SonSiraNo);
    urunuYaz(t, row, okuyucu, kod);
    if (m_tur.iade) {
        // the return takes the model's picture path as named, without looking for the file
        const QString ad = Dm->GetModelResimList(okuyucu.modelkod);
        t.setValue(row, QStringLiteral("Resim"), ad.isEmpty() ? m_servis.bosResim()
                                                              : QDir(userPrefs().glbResimYolu).filePath(ad));
    } else {
        t.setValue(row, QStringLiteral("Resim"), m_servis.modelResmi(okuyucu.modelkod));
    }
    EdtBarkodNo->clear();
    EdtBarkodNo->setFocus();
    // Shared by the normal and the failing path. The quantity is written after the prices, so that
    // the line is calculated with them, and satirPost follows once the line is filled.
    const auto yaz = [&] {
        satis.miktarYaz(row, 1);
        satirPost(row);
        dbgTV->setCurrentRow(row);
    };
    // If the cash price is found but the instalment price throws, the line keeps product, picture
    // and BCode, is posted all the same, and the error then travels on to the guard of the button.
    try {
        t.setValue(row, QStringLiteral("BCode"), m_servis.Fiyat(QStringLiteral("Pesin"), okuyucu.stokkod));
        t.setValue(row, QStringLiteral("BCode2"), m_servis.Fiyat(QStringLiteral("Taksit"), okuyucu.stokkod));
    } catch (const Error&) {
        yaz();   // the line stays as filled so far
        throw;
    }
    yaz();
}

// Checks a line and, if it holds, passes it on to everything that depends on the lines. False
// means it was refused and the user told why. The stock code must be filled in and have a title; a
// quantity of 0 is accepted, a negative one is not.
bool TFHizliSatis::satirPost(int row)
{
    const QString stok = satis.mtSatis.value(row, QStringLiteral("StokKod")).toString();
    if (stok.isEmpty() || Dm->GetStokKodUnvanList(stok).isEmpty()) {
        Dialogs::showMessage(QStringLiteral("StokKod Girişi Zorunludur!"));
        return false;
    }
    const double miktar = satis.mtSatis.value(row, QStringLiteral("Miktar")).toDouble();
    if (miktar < 0) {
        Dialogs::showMessage(QStringLiteral("Miktar sıfırdan küçük olamaz."));
        return false;
    }
    satis.satirKaydedildi(row);
    // Totals come before the second display, because Ekran2Aktar hands over the whole receipt,
    // figures included.
    TutarHesapla();
    ResimYukle();
    Ekran2Aktar();
    return true;
}

// Recalculates a line after the user edits its quantity or one of its two prices; other fields are
// ignored. The signal also comes for values set by code, which AutoEdit filters out.
void TFHizliSatis::satirAlaniDegisti(int row, int field)
{
    if (AutoEdit)
        return;
    const QString alan = satis.mtSatis.field(field).name;
    if (alan != QLatin1String("Miktar") && alan != QLatin1String("BCode") && alan != QLatin1String("BCode2"))
        return;
    // satirHesapla writes to the same table and would otherwise bring the signal back here.
    AutoEdit = true;
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    // This slot is joined with a plain connect, and an exception must not pass through Qt's signal
    // code, so errors are caught here.
    guarded([&] { satis.satirHesapla(row, alan); });
}

// Puts another product into an existing line. SiraNo is left alone, so the line keeps its place,
// but the quantity goes back to 1 and both prices are fetched anew. A code without a stock code
// leaves the line untouched.
void TFHizliSatis::barkodDegistir(int row, const QString& barkod)
{
    const TTalvoBarcode okuyucu = barkodOku(barkod);
    if (okuyucu.stokkod.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Girilen Kod Geçerli Değil!"));
        return;
    }
    AutoEdit = true;
    const auto bitir = qScopeGuard([this] { AutoEdit = false; });
    MemTable& t = satis.mtSatis;
    urunuYaz(t, row, okuyucu, barkod);
    t.setValue(row, QStringLiteral("BCode"), m_servis.Fiyat(QStringLiteral("Pesin"), okuyucu.stokkod));
    t.setValue(row, QStringLiteral("BCode2"), m_servis.Fiyat(QStringLiteral("Taksit"), okuyucu.stokkod));
    satis.miktarYaz(row, 1);
    const QString resim = Dm->GetModelResimList(okuyucu.modelkod);
    // The placeholder picture stands in when the model has no picture name or no picture folder is
    // set; a bare file name would point nowhere useful.
    t.setValue(row, QStringLiteral("Resim"), resim.isEmpty() || userPrefs().glbResimYolu.isEmpty()
                                                  ? m_servis.bosResim()
                                                  : QDir(userPrefs().glbResimYolu).filePath(resim));
    satirPost(row);
}

void TFHizliSatis::BtnOncekiClick()
{
    const int r = dbgTV->currentRow();
    // Holds still on the first line and also when no row is selected, where the grid's row is -1.
    if (r > 0)
        dbgTV->setCurrentRow(r - 1);
}

void TFHizliSatis::BtnSonrakiClick()
{
    const int r = dbgTV->currentRow();
    if (r >= 0 && r + 1 < satis.mtSatis.rowCount())
        dbgTV->setCurrentRow(r + 1);
}

void TFHizliSatis::TutarHesapla()
{
    // With no receipt open there is nothing to add up, and the labels keep what they show.
    if (glbDurum == Bos)
        return;
    satis.TutarHesapla();
    toplamlariGoster();
}

// Only displays; the sums must already have been worked out by satis.TutarHesapla. The remaining
// amount is kept in the receipt itself, not in toplamlar.
void TFHizliSatis::toplamlariGoster()
{
    const FisToplamlari& t = satis.toplamlar;
    LblDegisimTutar->setText(para(t.degisim));
    LblMusteriIskonto->setText(para(t.musteriIskonto));
    LblToplam->setText(para(t.toplam));
    LblIndirimKarti->setText(para(t.indirimKarti));
    lblMiktar->setText(para(t.miktar));
    LblNetTutar->setText(para(t.net));
    LblKalanTutar->setText(para(satis.KalanTutar));
}

void TFHizliSatis::ResimYukle()
{
    if (satis.mtSatis.rowCount() == 0) {
        mtResim->clear();
        dbgResim->clear();
        return;
    }
    // The strip is rebuilt from all lines each time, so replaced products and removed lines need
    // no handling of their own. Sorting by SiraNo then sets the order, whatever the order of the
    // table's rows.
    mtResim->clear();
    for (int r = 0; r < satis.mtSatis.rowCount(); ++r)
        mtResim->appendRow(QVariantMap{{QStringLiteral("SiraNo"), satis.mtSatis.value(r, QStringLiteral("SiraNo"))},
                                       {QStringLiteral("ResimYolu"), satis.mtSatis.value(r, QStringLiteral("Resim"))}});
    mtResim->sort(QStringLiteral("SiraNo"));
    resimSeridiDoldur(dbgResim, *mtResim);
}

void TFHizliSatis::Ekran2Aktar()
{
    if (!TFHizliSatisEkran2::varMi())
        return;
    TFHizliSatisEkran2::ornek()->aktar(satis);
}

// ---- plan, people, customer -----------------------------------------------------------

void TFHizliSatis::BtnListeyiOnaylaClick()
{
    TFHizliSatisOdemeTuru::sor(this, this);
    // The plan chosen in the dialog can change the amounts, so the totals are worked out again,
    // whatever the outcome of the dialog.
    TutarHesapla();
}

// Writes the person's name into the status bar. Pls in any letter case means Plasiyer and panel 4;
// every other value is treated as Kasiyer and panel 3.
void TFHizliSatis::PlsKsyUnvan(const QString& tip)
{
    const bool pls = tip.compare(QLatin1String("Pls"), Qt::CaseInsensitive) == 0;
    const std::optional<QString> ad = m_servis.plsKsyUnvan(tip, pls ? satis.Plasiyer : satis.Kasiyer);
    // When the service gives no answer, the panel keeps its earlier text.
    if (!ad)
        return;
    if (QLabel* p = statusPanel(pls ? 4 : 3))
        p->setText((pls ? QStringLiteral("Plasiyer : ") : QStringLiteral("Kasiyer : ")) + *ad);
}

void TFHizliSatis::BtnPlasiyerClick()
{
    if (!eklemeVeyaDegistirme())
        return;
    Dm->ArabulDev2(QStringLiteral("select id,Unvan From om_kr_plasiyer"), QStringLiteral("id"),
                   QStringLiteral("60,120"), QString(), objectName() + QStringLiteral(".BtnPlasiyer"));
    // The dialog leaves its result in fields of the shared Dm, so it has to be read before another
    // search overwrites it. If nothing was picked, Plasiyer stays as it was.
    if (Dm->AraOk) {
        satis.Plasiyer = Dm->gvListeleReturn1;
        PlsKsyUnvan(QStringLiteral("Pls"));
    }
    BtnPlasiyer->setFocus();
}

void TFHizliSatis::BtnKasiyerClick()
{
    if (!eklemeVeyaDegistirme())
        return;
    Dm->ArabulDev2(QStringLiteral("select id,Unvan From om_kr_kasiyer"), QStringLiteral("id"),
                   QStringLiteral("60,120"), QString(), objectName() + QStringLiteral(".BtnKasiyer"));
    if (Dm->AraOk) {
        satis.Kasiyer = Dm->gvListeleReturn1;
        PlsKsyUnvan(QStringLiteral("Ksy"));
    }
    BtnKasiyer->setFocus();
}

void TFHizliSatis::CariBilgileri(const QString& kartNo)
{
    // musteriOku fills the customer fields of satis directly; if it reports failure, the labels
    // are not redrawn.
    if (m_servis.musteriOku(kartNo, satis))
        musteriGoster();
}

void TFHizliSatis::musteriGoster()
{
    LblMusteriKodu->setText(satis.CariNo);
    LblVergiNo->setText(satis.VergiNo);
    LblAdres->setText(satis.Adres);
    QStringList adres{satis.CariUnvan};
    // Numbers beginning with P show address, district and city after the title; for other
    // customers the title stands alone.
    if (satis.CariNo.startsWith(QLatin1Char('P')))
        adres << satis.Adres << satis.Semt << satis.iL;
    lblFaturaAdres->setText(adres.join(QLatin1Char(' ')));
    QPixmap resim;
    const QString klasor = userPrefs().glbCariResimYolu;
    if (!klasor.isEmpty() && !satis.Resim.isEmpty())
        resim.load(QDir(klasor).filePath(satis.Resim));
    // Tells a customer without a picture from one whose file will not load: the first leaves the
    // label blank, the second shows the placeholder.
    if (resim.isNull() && !klasor.isEmpty() && !satis.Resim.isEmpty())
        resim.load(m_servis.bosResim());
    ImgMusteriResmi->setPixmap(resim);
}

// Opens a screen by class name, one at a time per class: if it is already registered, the open
// window is brought to the front instead. The new window belongs to this call and is gone when the
// call returns.
void TFHizliSatis::acEkran(const QString& sinif, int formNo)
{
    if (QWidget* acik = Screens::instance(sinif)) {
        acik->raise();
        acik->activateWindow();
        return;
    }
    QWidget* w = Screens::create(sinif, nullptr);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(sinif));
        return;
    }
    w->setProperty("Tag", formNo);
    if (auto* h = dynamic_cast<TFBaseHareket*>(w))
        h->Tag = formNo;
    // Registered before it is shown, so that a second request while it is open finds it.
    Screens::setInstance(sinif, w);
    // Runs however the function ends. The registry entry goes before the object, so that nobody
    // can be handed a deleted window.
    const auto sil = qScopeGuard([w, sinif] {
        if (Screens::instance(sinif) == w)
            Screens::setInstance(sinif, nullptr);
        delete w;
    });
    if (auto* d = qobject_cast<QDialog*>(w))
        pos::modalGoster(d);
}

void TFHizliSatis::musteriKartiAc(const QString& kayitId)
{
    // Declared before the card, so it runs after the card is destroyed. The customer is then read
    // again by the number the receipt holds at that moment, which picks up changes made in the
    // card.
    const auto sonra = qScopeGuard([this] { CariBilgileri(satis.CariNo); });
    TFHizliSatisMusteri kart(this, kayitId, this);
    pos::modalGoster(&kart);
}

void TFHizliSatis::BtnMusteriBulClick()
{
    musteriKartiAc(satis.CariNo);
}

void TFHizliSatis::BtnMusteriEkleClick()
{
    // An empty id asks for a new card, where BtnMusteriBulClick passes the current customer.
    musteriKartiAc(QString());
}

void TFHizliSatis::BtnMusteriDuzenleClick()
{
    if (!eklemeVeyaDegistirme())
        return;
    Dm->ArabulDev2(QStringLiteral("select KartNo,Unvan From om_kr_musteri"), QStringLiteral("KartNo"),
                   QStringLiteral("60,120"), QString(), objectName() + QStringLiteral(".BtnMusteriDuzenle"));
    if (Dm->AraOk)
        CariBilgileri(Dm->gvListeleReturn1);
    BtnMusteriDuzenle->setFocus();
}

void TFHizliSatis::cxButton1Click()
{
    if (glbDurum != Gozat)
        return;
    // The number is both the permission asked for here and the form number given to acEkran below,
    // so the two must change together.
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 267000)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    acEkran(QStringLiteral("TFHizliSatisIade"), 267000);
}

void TFHizliSatis::cxButton2Click()
{
    if (!eklemeVeyaDegistirme())
        return;
    // An exchange needs a payment plan first; the permission is asked for only after mode and plan
    // are in order.
    if (!satis.planSecili()) {
        Dialogs::showMessage(QStringLiteral("Liste Onaylanmadan Değişim Yapılamaz!"));
        return;
    }
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 268000)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    // the totals follow whatever the dialog left, also after an error
    const auto sonra = qScopeGuard([this] { TutarHesapla(); });
    // Destroyed before the guard above runs, so the totals are taken once the dialog is completely
    // gone.
    TFHizliSatisDegisim degisim(this, this);
    pos::modalGoster(&degisim);
}

void TFHizliSatis::DTarihExit()
{
    // Outside adding and changing, the rates are not read again, so a receipt that is only being
    // viewed keeps those it has.
    if (!eklemeVeyaDegistirme())
        return;
    m_servis.kurlariOku(satis);
}

} // namespace talvo
