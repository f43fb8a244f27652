// TFrmSatis: the controls under their names, the line table, the grid and the wiring.
#include "sales/Satis.h"

#include "sales/TusOlaylari.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "shell/FormAraclari.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

namespace talvo {

namespace {

// The parent widget owns the button. A tag of 0 means no tag: setTag is then skipped, so a button
// made without the last argument carries none at all rather than a tag of zero.
QToolButton* dugme(QWidget* parent, const char* name, const QString& text, int tag = 0)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    if (tag)
        setTag(b, tag);
    return b;
}

// Two blanks go in front of the text as a left margin, so a label made with an empty QString holds
// two blanks and is not empty. A null name leaves the object name unset, which is what the plain
// captions use.
QLabel* etiket(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(QStringLiteral("  ") + text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    return l;
}

// The first item becomes current as soon as items are added to an empty box, so a box made here
// starts at index 0; with an empty list it starts at -1.
QComboBox* kutu(QWidget* parent, const char* name, const QStringList& items, int tag = 0)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    if (tag)
        setTag(c, tag);
    return c;
}

} // namespace

// The order of the body matters: controls first, then the fields of mtSatis, the grid columns, the
// table hand-over, the signals, and last the start values. cxGroupBox2, mtSatis, BtnYazdir,
// BtnCikis, btn1 and BtnEvrakEkle are used here without being created, so they must exist before
// the body starts.
TFrmSatis::TFrmSatis(QWidget* parent)
    : ServisliSatisFormu(parent, {QStringLiteral("FrmSatis"), QStringLiteral("SATIS"), QStringLiteral("Satis"),
                                  QStringLiteral("Satış"), kSatisFormNo})
{
    // One list serves the document's currency box, the cash box and the code and quantity columns,
    // so the same index means the same currency in both boxes.
    const QStringList pbler = paraBirimiListesi();

    auto* govde = new QHBoxLayout(cxGroupBox2);
    auto* sol = new QVBoxLayout;
    // The stretch of 1 gives this column all spare width; btn4 and the right-hand panel are added
    // later with 0 and keep their own size.
    govde->addLayout(sol, 1);

    // ---- header tabs ----
    cxPageControl1 = new QTabWidget(cxGroupBox2);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    cxTabSheet1 = new QWidget;
    cxTabSheet1->setObjectName(QStringLiteral("cxTabSheet1"));
    cxTabSheet2 = new QWidget;
    cxTabSheet2->setObjectName(QStringLiteral("cxTabSheet2"));
    cxPageControl1->addTab(cxTabSheet1, QStringLiteral("Genel Bilgiler"));
    cxPageControl1->addTab(cxTabSheet2, QStringLiteral("Müşteri Bilgileri"));
    sol->addWidget(cxPageControl1);

    QWidget* t1 = cxTabSheet1;
    auto* g = new QGridLayout(t1);
    Edthareketno = adliEdit(t1, "Edthareketno", 1);
    EdtcariNo = adliEdit(t1, "EdtcariNo");
    EdtcariUnvan = adliEdit(t1, "EdtcariUnvan", 1);
    chbSadakat = adliOnay(t1, "chbSadakat", QStringLiteral("Sadakat"));
    EdtDepoNo = adliEdit(t1, "EdtDepoNo");
    EdtMt = adliEdit(t1, "EdtMt");
    EdtAciklama = adliEdit(t1, "EdtAciklama");
    chb_ParaBirimi = kutu(t1, "chb_ParaBirimi", pbler, 1);
    DTarih = adliEdit(t1, "DTarih");
    // With a mask set, text() drops the blanks but keeps the separators: an untouched date reads
    // as "..", so a test with isEmpty() does not find an empty field. Every 9 is a required digit.
    DTarih->setInputMask(QStringLiteral("99.99.9999;_"));
    DSaat = adliEdit(t1, "DSaat");
    // Same rule as for the date: an untouched time reads as "::".
    DSaat->setInputMask(QStringLiteral("99:99:99;_"));
    EdtIrsaliyeNo = adliEdit(t1, "EdtIrsaliyeNo", 1);
    EdtKullanici = adliEdit(t1, "EdtKullanici", 1);
    Ed_EklenecekKdv = adliEdit(t1, "Ed_EklenecekKdv");
    EdtIskonto = adliEdit(t1, "EdtIskonto");
    chkEkKdv = adliOnay(t1, "chkEkKdv", QStringLiteral("Kdv Ekle"));
    EdtIade = adliEdit(t1, "EdtIade");
    EdtIadePb = adliEdit(t1, "EdtIadePb", 1);
    // Disabling only shuts out the user; code can still write the currency here and the amount
    // into the label beside it.
    EdtIadePb->setEnabled(false);
    LbIadeTutar = etiket(t1, "LbIadeTutar", QString());
    LbIadeTutar->setEnabled(false);
    // Left empty here and filled at the end of the constructor, where the countries are read from
    // the database.
    cbUlke = kutu(t1, "cbUlke", {});
    cbOdemeDurum = kutu(t1, "cbOdemeDurum",
                        {QStringLiteral("Onaylandı"), QStringLiteral("Kargo Bekleniyor"), QStringLiteral("Ödeme Bekleniyor")});
    chbSevk = adliOnay(t1, "chbSevk", QStringLiteral("Sevk Edildi"));
    // This box is put into no layout, so without hide() it would lie over the top left corner of
    // the tab. Its toggled signal is still wired below and also fires when code changes the tick.
    chbSevk->hide();
    lb_NakitOdeme = etiket(t1, "lb_NakitOdeme", QString());
    // Setting the text afterwards replaces the two blanks that etiket puts in front.
    lb_NakitOdeme->setText(QStringLiteral("ÖDEME BİLGİSİ"));
    cxButton1 = dugme(t1, "cxButton1", QStringLiteral("İşlem Kuru"));
    BtnCariDuzenle = dugme(t1, "BtnCariDuzenle", QStringLiteral("Cari Düzenle"));
    BtnCariKart = dugme(t1, "BtnCariKart", QStringLiteral("Yeni Cari"));
    BtnFatura = dugme(t1, "BtnFatura", QStringLiteral(" Fatura"), 1);
    BtnIrsaliye = dugme(t1, "BtnIrsaliye", QStringLiteral("İrsaliye"), 1);
    BtnCari = dugme(t1, "BtnCari", QStringLiteral("Cari"), 1);
    BtnTahsilat = dugme(t1, "BtnTahsilat", QStringLiteral("Tahsilat"), 1);

    // r is the current grid row and is raised after each finished row, so a new row can be slipped
    // in without renumbering the rest. The rows share columns 0 to 7; a wide cell uses up the
    // columns it spans.
    int r = 0;
    g->addWidget(etiket(t1, nullptr, QStringLiteral("HareketNo")), r, 0);
    g->addWidget(Edthareketno, r, 1);
    g->addWidget(etiket(t1, nullptr, QStringLiteral("Tarih")), r, 2);
    g->addWidget(DTarih, r, 3);
    g->addWidget(DSaat, r, 4);
    g->addWidget(etiket(t1, nullptr, QStringLiteral("PB")), r, 5);
    g->addWidget(chb_ParaBirimi, r, 6);
    g->addWidget(cxButton1, r, 7);
    ++r;
    g->addWidget(etiket(t1, nullptr, QStringLiteral("CariNo")), r, 0);
    g->addWidget(EdtcariNo, r, 1);
    // Spans columns 2 to 4, so the next free column in this row is 5.
    g->addWidget(EdtcariUnvan, r, 2, 1, 3);
    g->addWidget(chbSadakat, r, 5);
    g->addWidget(BtnCariDuzenle, r, 6);
    g->addWidget(BtnCariKart, r, 7);
    ++r;
    cxLabel3 = etiket(t1, "cxLabel3", QStringLiteral("DepoKod"));
    g->addWidget(cxLabel3, r, 0);
    g->addWidget(EdtDepoNo, r, 1);
    g->addWidget(etiket(t1, nullptr, QStringLiteral("Satış Temsilcisi")), r, 2);
    g->addWidget(EdtMt, r, 3, 1, 2);
    g->addWidget(etiket(t1, nullptr, QStringLiteral("İrs.No")), r, 5);
    g->addWidget(EdtIrsaliyeNo, r, 6);
    g->addWidget(EdtKullanici, r, 7);
    ++r;
    g->addWidget(etiket(t1, nullptr, QStringLiteral("Açıklama")), r, 0);
    g->addWidget(EdtAciklama, r, 1, 1, 4);
    g->addWidget(etiket(t1, nullptr, QStringLiteral("Ülke")), r, 5);
    g->addWidget(cbUlke, r, 6);
    g->addWidget(cbOdemeDurum, r, 7);
    ++r;
    g->addWidget(etiket(t1, nullptr, QStringLiteral("İade")), r, 0);
    g->addWidget(EdtIade, r, 1);
    g->addWidget(LbIadeTutar, r, 2);
    g->addWidget(EdtIadePb, r, 3);
    g->addWidget(BtnFatura, r, 5);
    g->addWidget(BtnIrsaliye, r, 6);
    ++r;
    // Spans columns 0 to 5 and leaves 6 and 7 for the two buttons.
    g->addWidget(lb_NakitOdeme, r, 0, 1, 6);
    g->addWidget(BtnCari, r, 6);
    g->addWidget(BtnTahsilat, r, 7);
    ++r;
    auto* tutarlar = new QGroupBox(QStringLiteral("Tutarlar"), t1);
    tutarlar->setObjectName(QStringLiteral("gbTutarlar"));
    auto* kalanlar = new QGroupBox(QStringLiteral("Kalan Ödeme"), t1);
    kalanlar->setObjectName(QStringLiteral("gbKalanOdeme"));
    auto* eklentiler = new QGroupBox(QStringLiteral("Eklentiler"), t1);
    eklentiler->setObjectName(QStringLiteral("gbEklentiler"));
    auto* tl = new QHBoxLayout(tutarlar);
    // Each pair holds the address of a label member and its object name, so the loop both creates
    // the label and stores it in the member. The first entry spells out std::pair because the bare
    // braces after it take their type from it.
    for (auto [p, ad] : {std::pair{&lb_TL, "lb_TL"}, {&lb_USD, "lb_USD"}, {&lb_EUR, "lb_EUR"}, {&Lb_GBP, "Lb_GBP"}}) {
        *p = etiket(tutarlar, ad, QString());
        tl->addWidget(*p);
    }
    auto* kl = new QHBoxLayout(kalanlar);
    for (auto [p, ad] : {std::pair{&lb_KalanTL, "lb_KalanTL"}, {&lb_KalanUsd, "lb_KalanUsd"},
                         {&lb_KalanEur, "lb_KalanEur"}, {&lb_KalanGBP, "lb_KalanGBP"}}) {
        *p = etiket(kalanlar, ad, QString());
        kl->addWidget(*p);
    }
    auto* el = new QHBoxLayout(eklentiler);
    el->addWidget(etiket(eklentiler, nullptr, QStringLiteral("Kdv")));
    // This field and the two added after it were created as children of the tab. Adding them to
    // the group box's layout makes the group box their parent, so they move, show and hide with
    // it.
    el->addWidget(Ed_EklenecekKdv);
    el->addWidget(etiket(eklentiler, nullptr, QStringLiteral("Isk.")));
    el->addWidget(EdtIskonto);
    el->addWidget(chkEkKdv);
    g->addWidget(tutarlar, r, 0, 1, 3);
    g->addWidget(kalanlar, r, 3, 1, 3);
    g->addWidget(eklentiler, r, 6, 1, 2);

    // ---- billing party ----
    auto* g2 = new QGridLayout(cxTabSheet2);
    // Addresses of the members to fill, each with its object name. The captions in fbBaslik are
    // matched by position alone, so both arrays must keep the same order and length.
    const std::pair<QLineEdit**, const char*> fb[] = {
        {&EdtCariNo2, "EdtCariNo2"}, {&ed_musteri, "ed_musteri"},           {&ed_yetkili, "ed_yetkili"},
        {&ed_vergino, "ed_vergino"}, {&ed_vergidairesi, "ed_vergidairesi"}, {&ed_telefon, "ed_telefon"},
        {&ed_semt, "ed_semt"},       {&ed_il, "ed_il"},                     {&ed_ulke, "ed_ulke"},
        {&ed_adres, "ed_adres"}};
    const char* const fbBaslik[] = {"CariNo", "Müşteri", "Yetkili", "Vergi No", "Vergi Dairesi",
                                    "Telefon", "Semt",    "İl",      "Ülke",     "Adres"};
    // The 10 is the length of both arrays and has to grow with them. Two fields share a row: i = 3
    // gives row 1 with the caption in column 2 and the field in column 3, while i = 4 starts row 2
    // at column 0.
    for (int i = 0; i < 10; ++i) {
        *fb[i].first = adliEdit(cxTabSheet2, fb[i].second);
        // The captions are narrow strings with Turkish letters, hence fromUtf8; QLatin1String,
        // good enough for the object names, would garble them.
        g2->addWidget(etiket(cxTabSheet2, nullptr, QString::fromUtf8(fbBaslik[i])), i / 2, (i % 2) * 2);
        g2->addWidget(*fb[i].first, i / 2, (i % 2) * 2 + 1);
    }

    // ---- lines ----
    auto* satirUst = new QHBoxLayout;
    EdtBarkod = adliEdit(cxGroupBox2, "EdtBarkod");
    satirUst->addWidget(etiket(cxGroupBox2, nullptr, QStringLiteral("Barkod")));
    satirUst->addWidget(EdtBarkod, 1);
    BtnUrunEkle = dugme(cxGroupBox2, "BtnUrunEkle", QStringLiteral("Ürün Ekle"));
    pmUrunEkle = new QMenu(BtnUrunEkle);
    pmUrunEkle->setObjectName(QStringLiteral("pmUrunEkle"));
    // The object names of the menu entries are not decoration: the wiring below picks the handler
    // by comparing them, so a renamed entry would run the wrong handler or none.
    pmUrunEkle->addAction(QStringLiteral("Stok Kartından"))->setObjectName(QStringLiteral("StokKartndan1"));
    pmUrunEkle->addAction(QStringLiteral("Depo Mevcudundan"))->setObjectName(QStringLiteral("DepoMevcudundan1"));
    BtnUrunEkle->setMenu(pmUrunEkle);
    // In this mode only the arrow opens the menu; a click on the button's body still emits
    // clicked, which has a handler of its own below.
    BtnUrunEkle->setPopupMode(QToolButton::MenuButtonPopup);
    BtnNakil = dugme(cxGroupBox2, "BtnNakil", QStringLiteral("Nakil Aktar"));
    pmNakil = new QMenu(BtnNakil);
    pmNakil->setObjectName(QStringLiteral("pmNakil"));
    pmNakil->addAction(QStringLiteral("Fiyatlı"))->setObjectName(QStringLiteral("Fiyatli1"));
    pmNakil->addAction(QStringLiteral("Fiyatsız"))->setObjectName(QStringLiteral("Fiyatsiz1"));
    BtnNakil->setMenu(pmNakil);
    // The body of this button does the same as the "Fiyatlı" entry: both end in NakilAktar(true).
    BtnNakil->setPopupMode(QToolButton::MenuButtonPopup);
    BtnSatisKopyala = dugme(cxGroupBox2, "BtnSatisKopyala", QStringLiteral("Kopya"));
    BtnTFG = dugme(cxGroupBox2, "BtnTFG", QStringLiteral("TFG"));
    BtnFiyatListesi = dugme(cxGroupBox2, "BtnFiyatListesi", QStringLiteral("Fiyat Listesi"));
    BtnIndirimYap = dugme(cxGroupBox2, "BtnIndirimYap", QStringLiteral("İndirim Yap"));
    // Although it is added to the row below, a hidden widget takes no room in a layout, so no gap
    // shows. Its click is wired, and calling show() is enough to bring it into use.
    BtnIndirimYap->hide();
    BtnExcel = dugme(cxGroupBox2, "BtnExcel", QStringLiteral("Excel"));
    for (QToolButton* b : {BtnUrunEkle, BtnNakil, BtnSatisKopyala, BtnTFG, BtnFiyatListesi, BtnIndirimYap, BtnExcel})
        satirUst->addWidget(b);
    sol->addLayout(satirUst);
    auto* tahsilat = new QHBoxLayout;
    BtnNakit = dugme(cxGroupBox2, "BtnNakit", QStringLiteral("Nakit"), 1);
    BtnKrediKarti = dugme(cxGroupBox2, "BtnKrediKarti", QStringLiteral("Kredi Kartı"), 1);
    BtnCek = dugme(cxGroupBox2, "BtnCek", QStringLiteral("Çek"), 1);
    BtnSenet = dugme(cxGroupBox2, "BtnSenet", QStringLiteral("Senet"), 1);
    BtnHavale = dugme(cxGroupBox2, "BtnHavale", QStringLiteral("Havale"), 1);
    for (QToolButton* b : {BtnNakit, BtnKrediKarti, BtnCek, BtnSenet, BtnHavale})
        tahsilat->addWidget(b);
    tahsilat->addStretch();
    sol->addLayout(tahsilat);

    mtSatis->setObjectName(QStringLiteral("mtSatis"));
    // Adds one field to the line table. Without a format the field gets an empty format string;
    // the format is for display and the value keeps its declared type.
    const auto alan = [&](const char* ad, QMetaType::Type t, const char* bicim = nullptr) {
        mtSatis->addField(QLatin1String(ad), QMetaType(t), bicim ? QString::fromLatin1(bicim) : QString());
    };
    using T = QMetaType;
    alan("BarkodNo", T::QString);
    // Held as a double even though the format has no decimal places, so a quantity such as 2.5 is
    // kept with its fraction in the table.
    alan("Miktar", T::Double, "###,###");
    alan("StokKod", T::QString);
    alan("Unvan", T::QString);
    alan("ListeFiyat", T::Double, "###,###.00");
    alan("Iskonto", T::Double, "###,##0.00");
    alan("IskTutar", T::Double, "###,##0.00");
    alan("BCode", T::Double, "###,##0.00");
    alan("BirimFiyat", T::Double, "###,##0.00");
    alan("Tutar", T::Double, "###,##0.00");
    alan("KdvTutar", T::Double, "###,##0.00");
    alan("TopTutar", T::Double, "###,##0.00");
    alan("SiraNo", T::Int);
    // Order numbers are 64-bit, as is TekHNo, while the line numbers beside them are plain Int.
    // Code that reads this field into an int would lose numbers above 2147483647.
    alan("SiparisNo", T::LongLong, "#####0");
    alan("PartiNo", T::QString);
    alan("ParaBirimi", T::QString);
    alan("KdvOran", T::Double, "###,##0");
    alan("ModelKod", T::QString);
    alan("DepoKod", T::QString);
    alan("Tkm", T::Bool);
    alan("TkmNo", T::Int);
    alan("TkmKod", T::QString);
    alan("TkmAd", T::QString);
    alan("Resim", T::QString);
    // SipSNo, TekHNo, TekSNo and OncekiBarkod appear in none of the kolon calls of this
    // constructor; each line carries them as data beside what those columns show.
    alan("SipSNo", T::Int);
    alan("TekHNo", T::LongLong);
    alan("TekSNo", T::Int);
    alan("OncekiBarkod", T::QString);

    dbgTVSatis = new GridView(cxGroupBox2, QStringLiteral("dbgTVSatis"));
    // Binds a grid column to a table field by the field's name, so the second argument must match
    // a name given to alan above. The new column is returned, which lets the calls below chain a
    // setting or keep the pointer for the footer sums.
    const auto kolon = [&](const char* ad, const char* field, const QString& baslik, int en) {
        return dbgTVSatis->addColumn(QLatin1String(ad), QLatin1String(field), baslik, en);
    };
    kolon("dbgTVSatisSiraNo", "SiraNo", QStringLiteral("No"), 40)->setReadOnly(true);
    GridColumn* siparis = kolon("dbgTVSatisSiparisNo", "SiparisNo", QStringLiteral("Sip.No"), 60);
    siparis->setDisplayFormat(QStringLiteral("#####0"));
    // The grid hands over the cell's text when the lookup is used, and the handler gets it as it
    // is. The lambda holds this, so the grid must not outlive the form.
    siparis->setLookup([this](const QString& t) { dbgTVSatisSiparisNoPropertiesButtonClick(t); });
    kolon("dbgTVSatisModelKod", "ModelKod", QStringLiteral("ModelKod"), 100)
        ->setLookup([this](const QString& t) { dbgTVSatisModelKodPropertiesButtonClick(t); });
    kolon("dbgTVSatisPartiNo", "PartiNo", QStringLiteral("PartiNo"), 70)->setReadOnly(true);
    // Adds its columns at this point, between PartiNo and ListeFiyat, and needs the currency list
    // for them. The column it returns is the first of the five footer sums set below.
    GridColumn* miktar = kodVeMiktarKolonlari(pbler);
    kolon("dbgTVSatisListeFiyat", "ListeFiyat", QStringLiteral("LF"), 70)->setReadOnly(true);
    kolon("dbgTVSatisIskonto", "Iskonto", QStringLiteral("Isk."), 50)->setReadOnly(true);
    GridColumn* iskTutar = kolon("dbgTVSatisIskTutar", "IskTutar", QStringLiteral("IskTutar"), 70);
    iskTutar->setReadOnly(true);
    // Left editable, as is KdvOran below, while the list price, the discount and the amount
    // columns around them are read-only. What is typed here reaches alanDegisti through the
    // table's valueChanged signal.
    kolon("dbgTVSatisBCode", "BCode", QStringLiteral("BF"), 70);
    kolon("dbgTVSatisBirimFiyat", "BirimFiyat", QStringLiteral("BirimFiyat"), 70)->setVisible(false);
    GridColumn* tutar = kolon("dbgTVSatisTutar", "Tutar", QStringLiteral("Tutar"), 80);
    tutar->setReadOnly(true);
    kolon("dbgTVSatisKdvOran", "KdvOran", QStringLiteral("KdvOran"), 50);
    GridColumn* kdv = kolon("dbgTVSatisKdvTutar", "KdvTutar", QStringLiteral("KdvTutar"), 70);
    kdv->setReadOnly(true);
    GridColumn* top = kolon("dbgTVSatisTopTutar", "TopTutar", QStringLiteral("TopTutar"), 80);
    top->setReadOnly(true);
    kolon("dbgTVSatisDepoKod", "DepoKod", QStringLiteral("DepoKod"), 60)->setVisible(false);
    kolon("dbgTVSatisTkm", "Tkm", QStringLiteral("Tkm"), 35)->setCheckBox(true);
    kolon("dbgTVSatisTkmNo", "TkmNo", QStringLiteral("TkmNo"), 45);
    kolon("dbgTVSatisTkmKod", "TkmKod", QStringLiteral("TkmKod"), 60)->setVisible(false);
    kolon("dbgTVSatisTkmAd", "TkmAd", QStringLiteral("TkmAd"), 60)->setVisible(false);
    // This column and the next one show the same field, Resim, under different object names. Both
    // start hidden, so code that shows one has to pick it by its object name and not by its field.
    kolon("dbgTVSatisColumn1", "Resim", QStringLiteral("Resim"), 60)->setVisible(false);
    kolon("dbgTVSatisResim", "Resim", QStringLiteral("Resim"), 60)->setVisible(false);
    // the five footer sums, in this order; the fourth feeds the document totals
    for (GridColumn* c : {miktar, tutar, kdv, top, iskTutar})
        c->setFooterSum(true);
    // Done only now, when every field named in the kolon calls above has been added to the table
    // and the columns exist.
    dbgTVSatis->setTable(mtSatis);
    // lines are added only in add and edit mode
    dbgTVSatis->setNewRowDefaults([this] { return yeniSatir(); });
    // The row is passed to satirOnayla before it counts as posted, and its result goes back to the
    // grid, so the checks for a finished line belong there.
    dbgTVSatis->setRowPoster([this](int row) { return satirOnayla(row); });
    sol->addWidget(dbgTVSatis, 1);
    pmGrid = new QMenu(dbgTVSatis);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmGrid->addAction(QStringLiteral("Eski Fiyatlar"))->setObjectName(QStringLiteral("EskiFiyatlar1"));
    // The submenu is a child of pmGrid and owns its two entries itself. They are therefore missing
    // from pmGrid->actions(), which matters for the wiring below.
    QMenu* isk = pmGrid->addMenu(QStringLiteral("İskonto"));
    isk->addAction(QStringLiteral("Seçili Ürün"))->setObjectName(QStringLiteral("SeciliUrun1"));
    isk->addAction(QStringLiteral("Tüm Ürünler"))->setObjectName(QStringLiteral("TumUrunler1"));
    pmYazdir = new QMenu(BtnYazdir);
    pmYazdir->setObjectName(QStringLiteral("pmYazdir"));
    QAction* fy = pmYazdir->addAction(QStringLiteral("Föy"));
    fy->setObjectName(QStringLiteral("Fy1"));
    // This entry does exactly what the print button does, including the hand-over to the print
    // server when one is in use. The stock slip below goes straight to the local preview.
    connectGuarded(fy, &QAction::triggered, this, [this] { BtnYazdirClick(); });
    QAction* fyStok = pmYazdir->addAction(QStringLiteral("Föy(Stok)"));
    fyStok->setObjectName(QStringLiteral("FyStok1"));
    connectGuarded(fyStok, &QAction::triggered, this, [this] { FyStok1Click(); });
    QAction* fyExcel = pmYazdir->addAction(QStringLiteral("Föy(Excel)"));
    fyExcel->setObjectName(QStringLiteral("FyExcel1"));
    connectGuarded(fyExcel, &QAction::triggered, this, [this] { FyExcel1Click(); });

    // ---- right-hand panel ----
    btn4 = dugme(cxGroupBox2, "btn4", QStringLiteral(">>"), 1);
    govde->addWidget(btn4, 0, Qt::AlignTop);
    pnlUyari = new QWidget(cxGroupBox2);
    pnlUyari->setObjectName(QStringLiteral("pnlUyari"));
    auto* sag = new QVBoxLayout(pnlUyari);
    auto* foy = new QGroupBox(QStringLiteral("Yazdırma Tercihi"), pnlUyari);
    auto* fl = new QVBoxLayout(foy);
    // The order of the items is fixed by SatisFoyService::sablonSec, which gets the bare index: 0
    // is the model slip, 1 stock, 2 colour and 3 name. Moving or inserting an item changes which
    // template is printed.
    CbFoyKalemleri = kutu(foy, "CbFoyKalemleri",
                          {QStringLiteral("MODELKOD"), QStringLiteral("STOKKOD"), QStringLiteral("RENK"), QStringLiteral("UNVAN")}, 2);
    fl->addWidget(CbFoyKalemleri);
    sag->addWidget(foy);
    auto* kasa = new QGroupBox(QStringLiteral("Kasa"), pnlUyari);
    auto* kasal = new QGridLayout(kasa);
    cb_KasaPb = kutu(kasa, "cb_KasaPb", pbler);
    Ed_KasaNo = adliEdit(kasa, "Ed_KasaNo");
    lb_KasaUnvan = etiket(kasa, "lb_KasaUnvan", QString());
    kasal->addWidget(etiket(kasa, nullptr, QStringLiteral("Cari PB")), 0, 0);
    kasal->addWidget(cb_KasaPb, 0, 1);
    kasal->addWidget(etiket(kasa, nullptr, QStringLiteral("KasaNo")), 1, 0);
    kasal->addWidget(Ed_KasaNo, 1, 1);
    kasal->addWidget(lb_KasaUnvan, 2, 0, 1, 2);
    sag->addWidget(kasa);
    auto* mail = new QGroupBox(QStringLiteral("Mail"), pnlUyari);
    auto* ml = new QHBoxLayout(mail);
    cbMail = kutu(mail, "cbMail", {QStringLiteral("Pdf"), QStringLiteral("Excel")}, 2);
    ChbMail = dugme(mail, "ChbMail", QStringLiteral("Mail Gönder"));
    BtnSms = dugme(mail, "BtnSms", QStringLiteral("Sms"));
    ml->addWidget(cbMail);
    ml->addWidget(ChbMail);
    ml->addWidget(BtnSms);
    sag->addWidget(mail);
    cbTakim = adliOnay(pnlUyari, "cbTakim", QStringLiteral("Takım"));
    cbKapat = adliOnay(pnlUyari, "cbKapat", QStringLiteral("Kapat"));
    sag->addWidget(cbTakim);
    sag->addWidget(cbKapat);
    cxGroupBox11 = new QGroupBox(pnlUyari);
    cxGroupBox11->setObjectName(QStringLiteral("cxGroupBox11"));
    auto* il = new QVBoxLayout(cxGroupBox11);
    LbiLk = etiket(cxGroupBox11, "LbiLk", QStringLiteral("Erişim Kaydı"));
    il->addWidget(LbiLk);
    sag->addWidget(cxGroupBox11);
    EdtFtNo = adliEdit(pnlUyari, "EdtFtNo", 1);
    sag->addWidget(etiket(pnlUyari, nullptr, QStringLiteral("Fatura")));
    sag->addWidget(EdtFtNo);
    sag->addStretch();
    govde->addWidget(pnlUyari);

    // ---- wiring ----
    ortakDugmeleriBagla();
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(btn4, &QToolButton::clicked, this, [this] { btn4Click(); });
    // Qt emits editingFinished when the field loses focus as well as on Enter, so EdthareketnoExit
    // has to cope with being called while the number is unchanged.
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    Edthareketno->installEventFilter(new EnterFiltresi(this, [this] { EdthareketnoKeyPress(); }));
    QAction* ara = addLookupButton(Edthareketno);
    ara->setText(QStringLiteral("..."));
    ara->setObjectName(QStringLiteral("EdthareketnoButton"));
    connectGuarded(ara, &QAction::triggered, this, [this] { EdthareketnoPropertiesButtonClick(); });
    // QLabel has no signal for a double click, so an event filter on the label supplies it.
    LbiLk->installEventFilter(new CiftTiklamaFiltresi(this, [this] { LbiLkDblClick(); }));
    connectGuarded(BtnFatura, &QToolButton::clicked, this, [this] { BtnFaturaClick(); });
    connectGuarded(BtnSms, &QToolButton::clicked, this, [this] { BtnSmsClick(); });
    connectGuarded(ChbMail, &QToolButton::clicked, this, [this] { chbMailClick(); });
    // activated fires only when the user picks an item, not on setCurrentIndex. Code can therefore
    // set the box without CbFoyKalemleriCloseUp writing the index back to the preferences.
    connectGuarded(CbFoyKalemleri, &QComboBox::activated, this, [this] { CbFoyKalemleriCloseUp(); });
    connectGuarded(BtnExcel, &QToolButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnIrsaliye, &QToolButton::clicked, this, [this] { BtnIrsaliyeClick(); });
    EdtcariNo->installEventFilter(new EnterFiltresi(this, [this] { EdtcariNoKeyPress(); }));
    aramaDugmesiEkle(EdtCariNo2, "EdtCariNo2Button", [this] { EdtCariNo2PropertiesButtonClick(); });
    aramaDugmesiEkle(Ed_KasaNo, "Ed_KasaNoButton", [this] { Ed_KasaNoPropertiesButtonClick(); });
    connectGuarded(EdtCariNo2, &QLineEdit::editingFinished, this, [this] { EdtCariNo2Exit(); });
    // Since activated ignores changes made by code, filling the list further down or choosing a
    // country from code does not run this handler.
    connectGuarded(cbUlke, &QComboBox::activated, this, [this] { chb_ParaBirimiPropertiesCloseUp(); });
    connectGuarded(cxButton1, &QToolButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(Ed_KasaNo, &QLineEdit::editingFinished, this, [this] { Ed_KasaNoExit(); });
    // The order counts: the totals are worked out after EdtIadeExit has dealt with the new return
    // number. If EdtIadeExit throws, Toplamlar is not reached and the old totals stay.
    connectGuarded(EdtIade, &QLineEdit::editingFinished, this, [this] {
        EdtIadeExit();
        Toplamlar();
    });
    // Unlike clicked, toggled also fires when code changes the tick, so loading a document can run
    // chbSevkClick too.
    connectGuarded(chbSevk, &QCheckBox::toggled, this, [this] { chbSevkClick(); });
    connectGuarded(cxPageControl1, &QTabWidget::currentChanged, this, [this] { cxPageControl1Change(); });
    connectGuarded(BtnCariDuzenle, &QToolButton::clicked, this, [this] { BtnCariDuzenleClick(); });
    connectGuarded(BtnCariKart, &QToolButton::clicked, this, [this] { BtnCariKartClick(); });
    connectGuarded(BtnNakit, &QToolButton::clicked, this, [this] { BtnNakitClick(); });
    connectGuarded(BtnHavale, &QToolButton::clicked, this, [this] { BtnHavaleClick(); });
    connectGuarded(BtnKrediKarti, &QToolButton::clicked, this, [this] { BtnKrediKartiClick(); });
    connectGuarded(BtnCek, &QToolButton::clicked, this, [this] { BtnCekClick(); });
    connectGuarded(BtnSenet, &QToolButton::clicked, this, [this] { BtnSenetClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    EdtBarkod->installEventFilter(new EnterFiltresi(this, [this] { EdtBarkodKeyPress(); }));
    connectGuarded(BtnTFG, &QToolButton::clicked, this, [this] { BtnTFGClick(); });
    connectGuarded(BtnFiyatListesi, &QToolButton::clicked, this, [this] { BtnFiyatListesiClick(); });
    connectGuarded(BtnIndirimYap, &QToolButton::clicked, this, [this] { BtnIndirimYapClick(); });
    connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(BtnTahsilat, &QToolButton::clicked, this, [this] { BtnUrunEkleClick(); });
    connectGuarded(BtnSatisKopyala, &QToolButton::clicked, this, [this] { BtnSatisKopyalaClick(); });
    connectGuarded(BtnNakil, &QToolButton::clicked, this, [this] { NakilAktar(true); });
    // Any entry not named StokKartndan1 falls through to the depot handler, so a third entry needs
    // a branch of its own. The action is captured by value because the lambda outlives the loop
    // variable.
    for (QAction* a : pmUrunEkle->actions())
        connectGuarded(a, &QAction::triggered, this, [this, a] {
            if (a->objectName() == QLatin1String("StokKartndan1"))
                StokKartndan1Click();
            else
                DepoMevcudundan1Click();
        });
    // Only the entry named Fiyatli1 passes true; any other entry in this menu counts as without
    // prices.
    for (QAction* a : pmNakil->actions())
        connectGuarded(a, &QAction::triggered, this,
                       [this, a] { NakilAktar(a->objectName() == QLatin1String("Fiyatli1")); });
    // findChildren also goes down into the discount submenu, where actions() would stop at the top
    // level and leave its two entries dead. It finds the submenu's own action as well, which
    // matches none of the names and so does nothing.
    for (QAction* a : pmGrid->findChildren<QAction*>())
        connectGuarded(a, &QAction::triggered, this, [this, a] {
            if (a->objectName() == QLatin1String("EskiFiyatlar1"))
                EskiFiyatlar1Click();
            else if (a->objectName() == QLatin1String("SeciliUrun1"))
                SeiliModel1Click();
            else if (a->objectName() == QLatin1String("TumUrunler1"))
                mrnler1Click();
        });
    // With no document open, which is the state Bos, a double click on a row does nothing.
    connectGuarded(dbgTVSatis, &GridView::rowDoubleClicked, this, [this](int) {
        if (TFBaseHareket::glbDurum != Bos)
            ResmiGster1Click();
    });
    connectGuarded(mtSatis, &MemTable::valueChanged, this, [this](int row, int field) { alanDegisti(row, field); });
    // A reset of the whole table refreshes the totals unless AutoEdit is set. Code that sets
    // AutoEdit while it fills the table gets no totals from this signal and has to see to them
    // itself.
    connectGuarded(mtSatis, &MemTable::tableReset, this, [this] {
        if (!AutoEdit)
            Toplamlar();
    });

    // creation: the countries, an empty first item
    cbUlke->addItem(QString());
    // Without a data module the list keeps only its empty entry and the form still opens.
    if (Dm)
        guarded([this] {
            // The query gives no order, so a country's position may differ from one run to the
            // next; look a country up by its text and not by a stored index. The names are
            // trimmed, so compare them with trimmed text.
            SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(" Select adi From sss_kr_ulketanim "));
            q.exec();
            while (q.next())
                cbUlke->addItem(q.value(0).toString().trimmed());
        });
    cbUlke->setCurrentIndex(0);
    tutarEtiketleriniSifirla();
    setLamba(BtnCari, false);
    setLamba(BtnTahsilat, false);
}

TFrmSatis::~TFrmSatis()
{
    // The grid is a child widget and is deleted only later, by QWidget's destructor, when this
    // class's own part is already gone. Letting go of the table first keeps the grid from reaching
    // it in between.
    dbgTVSatis->setTable(nullptr);
    // The entry is cleared only if it still points to this form; if another instance has been
    // registered under the name meanwhile, that one stays.
    if (Screens::instance(QStringLiteral("TFrmSatis")) == this)
        Screens::setInstance(QStringLiteral("TFrmSatis"), nullptr);
}

} // namespace talvo
