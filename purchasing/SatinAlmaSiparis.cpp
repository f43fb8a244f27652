/*
 * Shows, edits and saves one order or offer; the SiparisTuru row decides through satis and teklif
 * which fields, columns, states and tables are used. The lines live in the memory table mtSatis,
 * which the grid edits. KayitOku fills header and lines from the service, and belge collects them
 * again for BtnKaydetClick. glbDurum, the form's mode, says what a handler may do, and AutoEdit
 * silences handlers while code rather than the user fills the fields, so a load must set it before
 * it writes.
 */
#include "purchasing/SatinAlmaSiparis.h"

#include "core/Arabul.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/SqlText.h"
#include "core/TalvoBarcode.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"
#include "shell/FormAraclari.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// A field of the line table without a grid column. It starts false on new and loaded lines, turns
// true when Durum changes outside a load, and belge passes it on as durumDegisti.
const QString kDurumDegisti = QStringLiteral("DurumDegisti");

} // namespace

// A setting outside 0 to 2 gives an empty currency, so a new line starts without one.
QString TFSatinAlmaSiparis::varsayilanPb()
{
    switch (userPrefs().varsayilanpb) {
    case 0: return QStringLiteral("TL");
    case 1: return QStringLiteral("USD");
    case 2: return QStringLiteral("EUR");
    default: return QString();
    }
}

TFSatinAlmaSiparis::TFSatinAlmaSiparis(QWidget* parent) : TFSatinAlmaSiparis(satinAlmaSiparisTuru(), parent)
{
}

// Builds header, line table, grid and connections in that order: the grid columns name fields of
// mtSatis, and the change handler needs field indexes, which exist once the fields are added. The
// row leads to three layouts: offer, sales order and purchase order.
TFSatinAlmaSiparis::TFSatinAlmaSiparis(const SiparisTuru& tur, QWidget* parent)
    : TFBaseHareket(parent), m_tur(tur), m_mt(std::make_unique<MemTable>())
{
    uyeKimligi(tur.sinif, tur.baslik, tur.formNo);

    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QWidget(cxGroupBox2);
    auto* g = new QGridLayout(ust);
    const auto etiket = [&](const QString& text, int r, int c) { baslikEtiketi(g, ust, text, r, c); };
    Edthareketno = adliEdit(ust, "Edthareketno", 1);
    EdtTarih = tarihEdit(ust, "EdtTarih");
    EdtSaat = saatEdit(ust, "EdtSaat", 1);
    EdtBasTarih = tarihEdit(ust, "EdtBasTarih");
    EdtBitTarih = tarihEdit(ust, "EdtBitTarih");
    EdtcariNo = adliEdit(ust, "EdtcariNo");
    EdtcariUnvan = adliEdit(ust, "EdtcariUnvan", 2);
    EdtYetkili = adliEdit(ust, "EdtYetkili");
    EdtTelefon = adliEdit(ust, "EdtTelefon");
    EdtEPosta = adliEdit(ust, "EdtEPosta");
    EdtAciklama = adliEdit(ust, "EdtAciklama");
    EdtSSHNo = adliEdit(ust, "EdtSSHNo", 2);
    EdtSSHNo->setEnabled(false);
    const bool satisSiparisi = tur.satis && !tur.teklif;
    // EdtPoNo and EdtVade exist in a sales order alone. KayitOku and belge test the EdtPoNo
    // pointer on behalf of both, so the two must be created together.
    if (satisSiparisi) {
        EdtPoNo = adliEdit(ust, "EdtPoNo");
        EdtVade = adliEdit(ust, "EdtVade");
        EdtVade->setValidator(new QIntValidator(0, 9999, EdtVade));
    }
    EdtOzelSartlar = new QPlainTextEdit(ust);
    EdtOzelSartlar->setObjectName(QStringLiteral("EdtOzelSartlar"));
    cbSipDurum = new QComboBox(ust);
    cbSipDurum->setObjectName(QStringLiteral("cbSipDurum"));
    cbSipDurum->addItems({QStringLiteral("Açık"), QStringLiteral("Kapalı")});
    // Hidden, but it still carries the header state between KayitOku and belge, by its index.
    cbSipDurum->hide();
    cbSipDurum2 = new QComboBox(ust);
    cbSipDurum2->setObjectName(QStringLiteral("cbSipDurum2"));
    cbSipDurum2->addItems(tur.durumlar);
    cbSipDurum2->hide();
    ImgResim = new QLabel(ust);
    ImgResim->setObjectName(QStringLiteral("ImgResim"));
    BtnUrunEkle = adliDugme(ust, "BtnUrunEkle", QStringLiteral("Ürün Ekle"));
    pmUrunEkle = new QMenu(BtnUrunEkle);
    pmUrunEkle->setObjectName(QStringLiteral("pmUrunEkle"));
    eylemleriEkle(pmUrunEkle, {{&TeklifModulunden1, "TeklifModulunden1", "Teklif Modülünden"},
                               {&StokKartindan1, "StokKartindan1", "Stok Kartından"}});
    BtnExcel = adliDugme(ust, "BtnExcel", QStringLiteral("Excel"));

    basligiYerlestir(g, ust,
                     {{"HareketNo", Edthareketno, 0, 0},
                      {"Tarih", EdtTarih, 0, 2},
                      {nullptr, EdtSaat, 0, 4},
                      {"CariNo", EdtcariNo, 1, 0},
                      {nullptr, EdtcariUnvan, 1, 2, 3},
                      {"Yetkili", EdtYetkili, 2, 0},
                      {"Telefon", EdtTelefon, 2, 2},
                      {"E-Posta", EdtEPosta, 2, 4},
                      {"Açıklama", EdtAciklama, 3, 0, 5},
                      {"Özel Şartlar", EdtOzelSartlar, 4, 0, 5}});
    if (tur.teklif) {
        for (QWidget* w : std::initializer_list<QWidget*>{EdtBasTarih, EdtBitTarih, EdtSSHNo, ImgResim})
            w->hide();
        g->addWidget(BtnExcel, 0, 6);
    } else {
        etiket(QStringLiteral("Baş.Tarih"), 1, 5);
        g->addWidget(EdtBasTarih, 1, 6);
        etiket(QStringLiteral("Bit.Tarih"), 2, 6);
        g->addWidget(EdtBitTarih, 2, 7);
        if (satisSiparisi) {
            EdtSSHNo->hide();
            etiket(QStringLiteral("PO NO"), 0, 6);
            g->addWidget(EdtPoNo, 0, 7);
            etiket(QStringLiteral("Sip. Vade"), 0, 8);
            g->addWidget(EdtVade, 0, 9);
        } else {
            g->addWidget(EdtSSHNo, 0, 6);
        }
        g->addWidget(ImgResim, 3, 6, 2, 2);
        BtnExcel->hide();
        // A click opens the menu at once; for an offer, which gets no menu here, the click is
        // connected to StokKartindan1Click further down.
        BtnUrunEkle->setMenu(pmUrunEkle);
        BtnUrunEkle->setPopupMode(QToolButton::InstantPopup);
    }
    g->addWidget(BtnUrunEkle, 0, 5);
    root->addWidget(ust);

    mtSatis = m_mt.get();
    mtSatis->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    for (const char* f : {"ModelKod", "StokKod", "StokUnvan", "BarkodNo", "Durum", "PB", "SModelKod", "PartiNo", "UrunId"})
        mtSatis->addField(QLatin1String(f));
    for (const char* f : {"Miktar", "BMiktar", "BirimFiyat", "Tutar", "KdvTutar", "TopTutar"})
        mtSatis->addField(QLatin1String(f), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mtSatis->addField(QStringLiteral("KdvOran"), QMetaType(QMetaType::Int));
    mtSatis->addField(QStringLiteral("TekHNo"), QMetaType(QMetaType::LongLong));
    mtSatis->addField(QStringLiteral("TekSNo"), QMetaType(QMetaType::Int));
    mtSatis->addField(kDurumDegisti, QMetaType(QMetaType::Bool));

    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    // The field name also goes into the column's object name, so Miktar becomes dbgTVMiktar.
    // toplam adds the amount format and a footer sum.
    const auto sutun = [&](const char* alan, const QString& baslik, int genislik, bool toplam = false) {
        GridColumn* c = dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), baslik, genislik);
        if (toplam) {
            c->setDisplayFormat(QStringLiteral("###,##0.00"));
            c->setFooterSum(true);
        }
        return c;
    };
    sutun("SiraNo", QStringLiteral("No"), 40)->setReadOnly(tur.teklif || tur.satis);
    for (GridColumn* c : {sutun("ModelKod", QStringLiteral("ModelKod"), 90), sutun("StokKod", QStringLiteral("StokKod"), 110)})
        c->setLookup([this, alan = c->fieldName()](const QString& t) { hucreAra(alan, t); });
    sutun("StokUnvan", QStringLiteral("Unvan"), 180)->setReadOnly(true);
    sutun("BarkodNo", QStringLiteral("BarkodNo"), 110)
        ->setLookup([this](const QString& t) { hucreAra(QStringLiteral("BarkodNo"), t); });
    sutun("Durum", QStringLiteral("Durum"), 110)->setPickList({tur.durumlar.first()});
    sutun("Miktar", QStringLiteral("Miktar"), 70, true);
    if (!tur.teklif)
        sutun("BMiktar", QStringLiteral("BMiktar"), 70, true)->setReadOnly(true);
    sutun("PB", QStringLiteral("PB"), 50)->setPickList({QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR"),
                                                        QStringLiteral("GBP")});
    sutun("BirimFiyat", QStringLiteral("BirimFiyat"), 80);
    sutun("Tutar", QStringLiteral("Tutar"), 90, true)->setReadOnly(true);
    sutun("KdvOran", QStringLiteral("KdvOran"), 50)->setPickList({QStringLiteral("0"), QStringLiteral("1"),
                                                                  QStringLiteral("8"), QStringLiteral("18")});
    sutun("KdvTutar", QStringLiteral("KdvTutar"), 80, true)->setReadOnly(true);
    sutun("TopTutar", QStringLiteral("TopTutar"), 90, true)->setReadOnly(true);
    // Offers end at TopTutar; a sales order adds UrunId, a purchase order SModelKod and PartiNo.
    if (satisSiparisi) {
        sutun("UrunId", QStringLiteral("ÜrünId"), 90);
    } else if (!tur.teklif) {
        sutun("SModelKod", QStringLiteral("SModelKod"), 90)
            ->setLookup([this](const QString& t) { dbgTVSModelKodPropertiesButtonClick(t); });
        sutun("PartiNo", QStringLiteral("PartiNo"), 80);
    }
    dbgTV->setTable(mtSatis);
    satirIzgarasi(dbgTV, mtSatis, AutoEdit);
    // While AutoEdit is set a row starts empty, since the loading code brings its own values;
    // otherwise it takes those of yeniSatir.
    dbgTV->setNewRowDefaults([this] { return AutoEdit ? QVariantMap{} : yeniSatir(); });
    dbgTV->setRowPoster([this](int row) { return satirKontrol(row); });
    dbgTV->setRowDeleter([this](int row) { return satirSil(row); });
    // A state text missing from durumlar gives index -1, which both colour functions answer with
    // an invalid QColor.
    dbgTV->setRowColor([this](int row) {
        const int d = int(m_tur.durumlar.indexOf(mtSatis->value(row, QStringLiteral("Durum")).toString()));
        return m_tur.satis && !m_tur.teklif ? satisDurumRengi(d) : durumRengi(d);
    });
    root->addWidget(dbgTV, 1);

    barkodModelBagla([this](int row) { barkodDegisti(row); }, [this](int row) { modelDegisti(row); });
    const int durum = mtSatis->fieldIndex(QStringLiteral("Durum"));
    // A change in one of these fields starts the line's arithmetic. Tutar, KdvTutar and TopTutar
    // are left out, so writing a result does not start it again.
    const QList<int> tutarAlanlari{mtSatis->fieldIndex(QStringLiteral("Miktar")),
                                   mtSatis->fieldIndex(QStringLiteral("BirimFiyat")),
                                   mtSatis->fieldIndex(QStringLiteral("KdvOran"))};
    // The lambda copies the field indexes, because they are locals of the constructor and it runs
    // long after that has ended.
    connectGuarded(mtSatis, &MemTable::valueChanged, this, [=, this](int row, int field) {
        if (AutoEdit)
            return;
        if (tutarAlanlari.contains(field))
            satirHesapla(row);
        else if (field == durum) {
            // a state is written in a change only when the user set it
            const QScopedValueRollback sessiz(AutoEdit, true);
            // With AutoEdit set, the signal raised by this write returns at the top of the
            // handler.
            mtSatis->setValue(row, kDurumDegisti, true);
        }
    });

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(EdtcariNo, &QLineEdit::editingFinished, this, [this] { EdtcariNoExit(); });
    QAction* cariAra = addLookupButton(EdtcariNo);
    cariAra->setText(QStringLiteral("..."));
    cariAra->setObjectName(QStringLiteral("EdtcariNoButton"));
    connectGuarded(cariAra, &QAction::triggered, this, [this] { EdtcariNoPropertiesButtonClick(); });
    connectGuarded(EdtTarih, &QLineEdit::editingFinished, this, [this] { EdtTarihExit(); });
    QAction* noAra = addLookupButton(Edthareketno);
    noAra->setText(QStringLiteral("..."));
    noAra->setObjectName(QStringLiteral("EdthareketnoButton"));
    connectGuarded(noAra, &QAction::triggered, this, [this] { EdthareketnoPropertiesButtonClick(); });
    // In the new mode, a number typed here opens the stored document. An empty or non-numeric text
    // fails the conversion and does nothing, and a number without a document leaves the new one as
    // it is.
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const qint64 no = Edthareketno->text().trimmed().toLongLong(&ok);
        if (glbDurum == Ekle && !AutoEdit && ok)
            KayitOku(no);
    });
    connectGuarded(TeklifModulunden1, &QAction::triggered, this, [this] { TeklifModulunden1Click(); });
    connectGuarded(StokKartindan1, &QAction::triggered, this, [this] { StokKartindan1Click(); });
    if (tur.teklif)
        connectGuarded(BtnUrunEkle, &QToolButton::clicked, this, [this] { StokKartindan1Click(); });
    connectGuarded(BtnExcel, &QToolButton::clicked, this, [this] { ExcelImport(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int) { dbgTVDblClick(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); }, QStringLiteral("Yazdırılamadı."));
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    // A QLabel has no double-click signal, so eventFilter catches the event instead.
    ImgResim->installEventFilter(this);
    izgaraDuzeni(dbgTV, QString::fromLatin1(m_tur.gridBolum));
}

// The grid is a child widget and is deleted by the QWidget base, after the member m_mt, which owns
// its table, has gone. Detaching it first keeps it from holding a pointer to a destroyed table.
TFSatinAlmaSiparis::~TFSatinAlmaSiparis()
{
    dbgTV->setTable(nullptr);
    // Another window of the same class may have registered itself since; its entry must stay.
    if (Screens::instance(QString::fromLatin1(m_tur.sinif)) == this)
        Screens::setInstance(QString::fromLatin1(m_tur.sinif), nullptr);
}

// Makes a new service for each call, so nothing is kept in it between calls. Dm must be set, as it
// is dereferenced here.
SatinAlmaSiparisService TFSatinAlmaSiparis::servis()
{
    return SatinAlmaSiparisService(*Dm, m_tur);
}

// The number is the state's place in durumlar for purchase orders and offers, so reordering that
// list moves the colours.
QColor TFSatinAlmaSiparis::durumRengi(int durum)
{
    switch (durum) {
    case 0: return QColor(Qt::yellow);
    case 1: return QColor(Qt::red);
    case 2: return QColor(0x87, 0xce, 0xeb);   // sky blue
    case 3: return QColor(0, 0x80, 0x80);      // teal
    default: return QColor();
    }
}

// The sales order numbers its five states differently: yellow is 1 here but 0 in durumRengi, teal
// is 4 here but 3 there.
QColor TFSatinAlmaSiparis::satisDurumRengi(int durum)
{
    switch (durum) {
    case 0: return QColor(0xc0, 0xc0, 0xc0);   // silver
    case 1: return QColor(Qt::yellow);
    case 2: return QColor(0x87, 0xce, 0xeb);   // sky blue
    case 3: return QColor(0xc0, 0xdc, 0xc0);   // money green
    case 4: return QColor(0, 0x80, 0x80);      // teal
    default: return QColor();
    }
}

// Proposes the next line number without advancing SonSiraNo: with SonSiraNo at 4 the line gets 5.
// The state starts as the first in the row's list.
QVariantMap TFSatinAlmaSiparis::yeniSatir() const
{
    return {{QStringLiteral("SiraNo"), SonSiraNo + 1}, {QStringLiteral("PB"), varsayilanPb()},
            {QStringLiteral("KdvOran"), 0},           {QStringLiteral("Durum"), m_tur.durumlar.first()},
            {QStringLiteral("Miktar"), 0.0},          {QStringLiteral("BMiktar"), 0.0},
            {QStringLiteral("BirimFiyat"), 0.0},      {QStringLiteral("Tutar"), 0.0},
            {QStringLiteral("KdvTutar"), 0.0},        {QStringLiteral("TopTutar"), 0.0},
            {QStringLiteral("TekHNo"), 0},            {QStringLiteral("TekSNo"), 0},
            {kDurumDegisti, false}};
}

// ---- header -----------------------------------------------------------------------------

bool TFSatinAlmaSiparis::EdtcariNoExit()
{
    // True means no objection, also where there is nothing to test: during a load, outside new and
    // change mode, or with an empty field.
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return true;
    const QString cari = EdtcariNo->text().trimmed();
    if (cari.isEmpty())
        return true;
    // The account filter is part of the condition, so an account outside it gives no title, just
    // like an unknown number. The empty title then serves as the not-found flag for cariAdiniYaz.
    const QString unvan =
        Dm->DbBaglanti
            .scalar(QStringLiteral("Select unvan From v_carihesaplar Where kartno=:k and %1")
                        .arg(Dm->GetCariKartFiltre(QStringLiteral("kartno"))),
                    {{QStringLiteral("k"), cari}})
            .toString();
    if (!cariAdiniYaz(EdtcariNo, EdtcariUnvan, !unvan.isEmpty(), unvan))
        return false;
    return true;
}

void TFSatinAlmaSiparis::EdtcariNoPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString ad = objectName() + QStringLiteral(".EdtcariNo");
    // The picker lists accounts beginning with M for a sale and with S for a purchase. The
    // semicolon list fixes the order of the results: Return1 is the account number, Return2 to
    // Return4 are contact, phone and e-mail.
    if (!arabulKayitli(*Dm, ad,
                       QStringLiteral("Select kartno as KartNo, unvan as Unvan, yetkili as Yetkili, telno as TelNo, email as "
                                      "EMail From v_carihesaplar Where kartno like '%1%' and aktif=1 and %2")
                           .arg(m_tur.satis ? QStringLiteral("M") : QStringLiteral("S"),
                                Dm->GetCariKartFiltre(QStringLiteral("kartno"))),
                       QStringLiteral("KartNo;Yetkili;TelNo;EMail"), QStringLiteral("60,120,60,60,60"),
                       EdtcariNo->text().trimmed()))
        return;
    // setText does not raise editingFinished, so the exit handler that fills in the title is
    // called by hand.
    EdtcariNo->setText(Dm->gvListeleReturn1);
    EdtcariNoExit();
    EdtYetkili->setText(Dm->gvListeleReturn2);
    EdtTelefon->setText(Dm->gvListeleReturn3);
    EdtEPosta->setText(Dm->gvListeleReturn4);
}

void TFSatinAlmaSiparis::EdthareketnoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    // a sales order: a row per model and product id, so an order is found by what it holds
    const bool modelle = m_tur.satis && !m_tur.teklif;
    // Table names and the account filter go in as text, because neither can be a bound value. The
    // left join keeps orders whose account has no card, with an empty title.
    const QString sql =
        modelle ? QStringLiteral("Select Distinct d.modelkod as ModelKod, d.urunid as UrunId, c.unvan as Unvan, "
                                 "b.tarih as Tarih, b.hareketno as HareketNo, b.aciklama as Aciklama From %1 b "
                                 "Join %2 d On d.hareketno=b.hareketno Left Join v_carihesaplar c On "
                                 "c.kartno=b.carino Where %3")
                      .arg(QLatin1String(m_tur.basTablo), QLatin1String(m_tur.detTablo),
                           Dm->GetCariKartFiltre(QStringLiteral("b.carino")))
                : QStringLiteral("Select hareketno as HareketNo, tarih as Tarih, aciklama as Aciklama From %1 Where %2 "
                                 "Order By hareketno")
                      .arg(QLatin1String(m_tur.basTablo), Dm->GetCariKartFiltre(QStringLiteral("carino")));
    if (!araYaz(Edthareketno, sql, QStringLiteral("HareketNo"),
                modelle ? QStringLiteral("50,100,20,20,150") : QStringLiteral("100,150")))
        return;
    KayitOku(Dm->gvListeleReturn1.trimmed().toLongLong());
}

void TFSatinAlmaSiparis::dbgTVSModelKodPropertiesButtonClick(const QString& filtre)
{
    if ((glbDurum != Ekle && glbDurum != Degistir) || m_tur.teklif)
        return;
    // Taken before the dialog opens, so the chosen code goes to the line where the search began.
    const int row = dbgTV->currentRow();
    if (row < 0)
        return;
    // The two lists run in parallel by index. A kind without a flag reads as an empty text and is
    // left out; sellable kinds A and B give cinskod in ('A','B').
    QStringList kodlar;
    for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
        if (Dm->SLCinsList_FlgSatilabilir.value(i).trimmed() == QLatin1String("1"))
            kodlar << sqlQuote(Dm->SLCinsList_Kod.at(i));
    // no sellable kind: nothing to offer
    const QString cins = kodlar.isEmpty() ? QStringLiteral("1=0") : QStringLiteral("cinskod in (%1)").arg(kodlar.join(u','));
    const QString ad = objectName() + QStringLiteral(".dbgTVSModelKod");
    if (arabulKayitli(*Dm, ad,
                      QStringLiteral("Select modelkod as ModelKod, unvan as Unvan From sss_kr_modelkart Where aktif=1 and %1")
                          .arg(cins),
                      QStringLiteral("ModelKod"), QStringLiteral("50,100"), filtre))
        mtSatis->setValue(row, QStringLiteral("SModelKod"), Dm->gvListeleReturn1.trimmed());
}

// Replaces the document's three rates by those of the typed date; an unreadable date keeps the old
// ones. The currencies are asked for one by one, so declining USD still leaves EUR and GBP to be
// looked up.
void TFSatinAlmaSiparis::EdtTarihExit()
{
    if (AutoEdit || (glbDurum != Ekle && glbDurum != Degistir))
        return;
    const QDate t = QDate::fromString(EdtTarih->text(), bicim::kTarih);
    if (!t.isValid())
        return;
    // a missing rate is asked for; declined, it stays 0 and the save stops on it
    const auto kur = [&](const char* pb) {
        try {
            return Dm->KurBul(t, QLatin1String(pb));
        } catch (const Abort&) {
            return 0.0;
        }
    };
    IslemKurUsd = kur("USD");
    IslemKurEur = kur("EUR");
    IslemKurGbp = kur("GBP");
}

// ---- modes, load, save --------------------------------------------------------------------

void TFSatinAlmaSiparis::bosMod()
{
    bosSatirlarlaGec(QStringLiteral("Bos"));
}

void TFSatinAlmaSiparis::BtnEkleClick()
{
    bosSatirlarlaGec(QStringLiteral("Ekle"));
    EdtcariUnvan->setReadOnly(true);
    // Without this the new document would carry the id and change number of the one shown before,
    // since belge copies both into what is saved.
    GuidStr.clear();
    DegisiklikNo = 0;
    Edthareketno->setText(servis().sonrakiNo());
    const QDate bugun = TDm::GetSqlDate();
    EdtTarih->setText(bugun.toString(bicim::kTarih));
    // belge parses the time as HH:mm:ss, so the seconds must be present, here as 00.
    EdtSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    EdtBasTarih->setText(bugun.toString(bicim::kTarih));
    // A document of 1 March gets 31 March as its end date.
    EdtBitTarih->setText(bugun.addDays(30).toString(bicim::kTarih));
    cbSipDurum->setCurrentIndex(0);
    IslemKurUsd = Dm->KurSatisUsd;
    IslemKurEur = Dm->KurSatisEur;
    IslemKurGbp = Dm->KurSatisGbp;
    SonSiraNo = 0;
    EdtSSHNo->setText(QString::number(SSHNo));
    // A silent call, such as the one from KayitOku, gets no first line.
    if (!AutoEdit)
        dbgTV->insertRow();
    EdtcariNo->setFocus();
}

void TFSatinAlmaSiparis::BtnVazgecClick()
{
    // nothing was written on entering change mode: nothing to undo
    bosMod();
}

// Loads a document and shows it; true on success. The read comes before anything is cleared. For
// an unknown number the form falls back to a new document, unless it already is in the new mode,
// where the header typed so far stays.
bool TFSatinAlmaSiparis::KayitOku(qint64 no)
{
    const std::optional<Siparis> okunan = servis().oku(no);
    if (!okunan) {
        if (glbDurum != Ekle) {
            const QScopedValueRollback sessiz(AutoEdit, true);
            BtnEkleClick();
        }
        return false;
    }
    const Siparis& s = *okunan;
    izgarayiBosalt();
    // From here to the end the change handlers see AutoEdit and return at once; its old value
    // comes back when the function is left.
    const QScopedValueRollback sessiz(AutoEdit, true);
    Edthareketno->setText(QString::number(s.hareketNo));
    EdtcariNo->setText(s.cariNo);
    EdtcariUnvan->setText(Dm->GetCariUnvanList(s.cariNo));
    EdtAciklama->setText(s.aciklama);
    EdtOzelSartlar->setPlainText(s.ozelSartlar);
    EdtTarih->setText(s.tarih.toString(bicim::kTarih));
    EdtSaat->setText(s.saat.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    EdtBasTarih->setText(s.basTarih.toString(bicim::kTarih));
    EdtBitTarih->setText(s.bitTarih.toString(bicim::kTarih));
    cbSipDurum->setCurrentIndex(s.sipDurum);
    GuidStr = s.id;
    DegisiklikNo = s.degisiklikNo;
    // Two separate numbers, which belge reads back the same way: the box holds satisSiparisNo, the
    // member SSHNo holds sshNo.
    EdtSSHNo->setText(QString::number(s.satisSiparisNo));
    SSHNo = s.sshNo;
    if (EdtPoNo) {
        EdtPoNo->setText(s.poNo);
        EdtVade->setText(QString::number(s.vade));
    }
    IslemKurUsd = s.kur1;
    IslemKurEur = s.kur2;
    IslemKurGbp = s.kur3;
    EdtYetkili->setText(s.yetkili);
    EdtTelefon->setText(s.telefon);
    EdtEPosta->setText(s.eposta);
    QList<QVariantMap> satirlar;
    for (const SiparisKalemi& l : s.satirlar) {
        // VAT and total are worked out again from the loaded amount: 200 at 18 percent gives 36
        // and 236.
        const double kdv = l.tutar * l.kdvOran / 100.0;
        satirlar << QVariantMap{{QStringLiteral("SiraNo"), l.siraNo},     {QStringLiteral("ModelKod"), l.modelKod},
                                {QStringLiteral("BarkodNo"), l.barkodNo}, {QStringLiteral("StokKod"), l.stokKod},
                                {QStringLiteral("StokUnvan"), l.stokUnvan}, {QStringLiteral("Miktar"), l.miktar},
                                {QStringLiteral("BMiktar"), l.bmiktar},   {QStringLiteral("PB"), l.pb},
                                {QStringLiteral("BirimFiyat"), l.birimFiyat}, {QStringLiteral("Tutar"), l.tutar},
                                {QStringLiteral("Durum"), m_tur.durumlar.value(l.durum)},
                                {QStringLiteral("KdvOran"), l.kdvOran},   {QStringLiteral("KdvTutar"), kdv},
                                {QStringLiteral("TopTutar"), l.tutar + kdv}, {QStringLiteral("TekHNo"), l.tekHNo},
                                {QStringLiteral("TekSNo"), l.tekSNo},     {QStringLiteral("SModelKod"), l.sModelKod},
                                {QStringLiteral("PartiNo"), l.partiNo},   {QStringLiteral("UrunId"), l.urunId},
                                {kDurumDegisti, false}};
    }
    satirlarlaGozat(satirlar, SonSiraNo);
    return true;
}

// The inverse of KayitOku: reads the fields and the line table without judging them. Text that is
// no whole number becomes 0 in the numeric fields, and an unreadable date or time becomes an
// invalid one.
Siparis TFSatinAlmaSiparis::belge() const
{
    Siparis s;
    s.hareketNo = Edthareketno->text().trimmed().toLongLong();
    s.id = GuidStr;
    s.degisiklikNo = DegisiklikNo;
    s.cariNo = EdtcariNo->text().trimmed();
    s.aciklama = EdtAciklama->text();
    s.ozelSartlar = EdtOzelSartlar->toPlainText();
    s.yetkili = EdtYetkili->text();
    s.telefon = EdtTelefon->text();
    s.eposta = EdtEPosta->text();
    s.tarih = QDate::fromString(EdtTarih->text(), bicim::kTarih);
    s.saat = QTime::fromString(EdtSaat->text(), QStringLiteral("HH:mm:ss"));
    s.basTarih = QDate::fromString(EdtBasTarih->text(), bicim::kTarih);
    s.bitTarih = QDate::fromString(EdtBitTarih->text(), bicim::kTarih);
    s.sipDurum = cbSipDurum->currentIndex();
    s.sshNo = SSHNo;
    s.satisSiparisNo = EdtSSHNo->text().trimmed().toLongLong();
    // Where the two boxes do not exist, poNo, vade and teklifNo keep the defaults of Siparis.
    if (EdtPoNo) {
        s.poNo = EdtPoNo->text().trimmed();
        s.vade = EdtVade->text().trimmed().toInt();
        // the offer whose line was taken over last
        s.teklifNo = QString::number(hno);
    }
    s.kur1 = IslemKurUsd;
    s.kur2 = IslemKurEur;
    s.kur3 = IslemKurGbp;
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const auto v = [&](const char* f) { return mtSatis->value(r, QLatin1String(f)); };
        SiparisKalemi l;
        l.siraNo = v("SiraNo").toInt();
        l.modelKod = v("ModelKod").toString();
        l.barkodNo = v("BarkodNo").toString();
        l.stokKod = v("StokKod").toString();
        l.stokUnvan = v("StokUnvan").toString();
        l.pb = v("PB").toString();
        l.sModelKod = v("SModelKod").toString();
        l.partiNo = v("PartiNo").toString();
        l.urunId = v("UrunId").toString();
        l.miktar = v("Miktar").toDouble();
        l.bmiktar = v("BMiktar").toDouble();
        l.birimFiyat = v("BirimFiyat").toDouble();
        l.tutar = v("Tutar").toDouble();
        l.kdvOran = kdvOrani(v("KdvOran"));
        // An unknown state text gives -1 and is handed over as 0, the first state.
        l.durum = qMax(0, int(m_tur.durumlar.indexOf(v("Durum").toString())));
        l.durumDegisti = v(qPrintable(kDurumDegisti)).toBool();
        l.tekHNo = v("TekHNo").toLongLong();
        l.tekSNo = v("TekSNo").toInt();
        s.satirlar << l;
    }
    return s;
}

// Change mode can be entered from a shown document alone, and entegreDegisebilir can still refuse
// it by the document's date.
void TFSatinAlmaSiparis::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    if (!StokBelgesiService::entegreDegisebilir(EdtTarih->text()))
        return;
    // nothing is written here: the linked sales order is set with the save
    durumaGec(QStringLiteral("Degistir"));
    EdtcariUnvan->setReadOnly(true);
}

// An empty optional means nothing is to be saved; otherwise its value tells the service whether
// the document is new.
void TFSatinAlmaSiparis::BtnKaydetClick()
{
    const std::optional<bool> yeni = kaydetmeyeBasla();
    if (!yeni)
        return;
    Siparis s = belge();
    if (!satirliKayit<StokRed>(*this, *mtSatis, [&] { servis().kaydet(s, *yeni); },
                               QStringLiteral("Kayıt Tamalanamadı!")))
        return;
    // Reads the saved document back under the number in s, the object the service was given,
    // rather than the text of the number box.
    kayitSonrasiGoster(AutoEdit, [&] { KayitOku(s.hareketNo); });
}

void TFSatinAlmaSiparis::BtnSilClick()
{
    if (!silinebilir())
        return;
    // One processed line blocks the deletion. In an offer a line counts as processed once it has
    // left the first state, in an order once BMiktar is above 0, so 3 out of 10 is enough.
    for (int r = 0; r < mtSatis->rowCount(); ++r) {
        const bool islemGormus =
            m_tur.teklif ? mtSatis->value(r, QStringLiteral("Durum")).toString() != m_tur.durumlar.first()
                         : mtSatis->value(r, QStringLiteral("BMiktar")).toDouble() > 0;
        if (islemGormus) {
            Dialogs::showMessage(QStringLiteral("İşlem Görmüş Ürünler Var!"));
            return;
        }
    }
    if (!silmeOnaylandi())
        return;
    // The change number read with the document goes along with the delete. When it fails, the
    // document stays on the screen.
    if (!kayitYap<StokRed>([&] { servis().sil(Edthareketno->text().trimmed().toLongLong(), DegisiklikNo); }, {}))
        return;
    bosMod();
}

// Asks a new service for the list of numbers at each step, so documents added or deleted meanwhile
// are taken into account.
void TFSatinAlmaSiparis::Gezin(int yon)
{
    belgeGezin(yon, servis().numaralar(), Edthareketno->text(), [this] { bosMod(); }, [this](qint64 no) {
        sessizEkle(AutoEdit);
        KayitOku(no);
    });
}

// The picture's double click is consumed by returning true; other events go to the base class. The
// call runs inside guarded because Qt does not support exceptions leaving an event handler.
bool TFSatinAlmaSiparis::eventFilter(QObject* o, QEvent* e)
{
    if (o == ImgResim && e->type() == QEvent::MouseButtonDblClick) {
        guarded([this] { ImgResimDblClick(); });
        return true;
    }
    return TFBaseHareket::eventFilter(o, e);
}

void TFSatinAlmaSiparis::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(QString::fromLatin1(m_tur.sinif), this);
    if (!Dm)
        return;
    // A blank DefaultHareketNo loads nothing here; otherwise that document is opened as soon as
    // the form is shown.
    if (!DefaultHareketNo.trimmed().isEmpty()) {
        sessizEkle(AutoEdit);
        KayitOku(DefaultHareketNo.trimmed().toLongLong());
    }
}

} // namespace talvo
