/*
 * Runs the stock balance dialog, from its filters and grouping choices to the printed, charted,
 * mapped, Excel or XML output. An output button loads the template, calistirmaHazirla reads and
 * checks the controls and has StokMizanService prepare the run, and sonucVeCikti fills mt_AnaSorgu
 * and picks the output by the button's tag and hint. The outputs take no result as a parameter:
 * they read mt_AnaSorgu, STFiltre, bantlar and the totals left on the form, so these must be set
 * first. glbFiyatli switches the whole dialog between its priced and unpriced form.
 */
#include "reports/stock/StokMizan.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/StokHareketTurleri.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "platform/RadioGroup.h"
#include "platform/Settings.h"
#include "platform/XmlYazici.h"
#include "reports/IsaretliFiltre.h"
#include "reports/RaporDugmeleri.h"
#include "reports/stock/StokFiltreSecimi.h"
#include "reports/stock/StokHareketKaynagi.h"
#include "reports/stock/StokMizanCikti.h"
#include "reports/stock/StokRaporFiltresi.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/Onizleme.h"
#include "shell/OzellikListeleri.h"
#include "shell/RaporKitabi.h"
#include "shell/RaporMaili.h"
#include "shell/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

namespace talvo {

namespace {

// The key of the form in Screens; FormShow registers under it and the destructor releases under
// it, so both must use the same text.
const QString kSinif = QStringLiteral("TFStokMizanYeni");
// Compared with the text of cbGrup1 and searched for among its items, so it must match the entry
// in mizanGrup1Ogeleri letter for letter.
const QString kCariTipi = QStringLiteral("Cari Tipi");
const QString kRaporAdi = QStringLiteral("StokMizan");

// For the boxes outside the filter grid: they do not join g.kutular, so ticking them does not run
// chbTarihClick.
QCheckBox* kutu(QWidget* parent, const char* ad, const QString& baslik)
{
    auto* c = new QCheckBox(baslik, parent);
    c->setObjectName(QLatin1String(ad));
    return c;
}

} // namespace

// The object names matter to the code: arama() finds a lookup by the edit's name, and the name of
// rg_gs goes to the calls that read and write the saved filters. The signals are connected at the
// end because chbTarihClick touches the controls of nearly every filter row and needs them all to
// exist.
TFStokMizanYeni::TFStokMizanYeni(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FStokMizanYeni"));
    setWindowTitle(QStringLiteral("Stok Mizan"));
    resize(980, 680);

    // the output buttons: Yazdır, Grafik, Harita, Excel, Xml, then Düzenle and Çıkış
    ciktiDugmeleri(*this, {{&cxButton1, "cxButton1", "Grafik", 2, "grafik"},
                           {&cxButton2, "cxButton2", "Harita", 3},
                           {&BtnExcel, "BtnExcel", "Excel", 1, "excel"},
                           {&BtnXml, "BtnXml", "Xml", 4, "excel"}});
    // "Yazdır" shares Tag 1 with "Excel": the hints tell the two outputs apart
    setTag(BtnYazdir, 1);
    // The hint is read as data: BtnYazdirClick copies it into the run, and sonucVeCikti makes the
    // workbook under Tag 1 when it is exactly "excel" and prints otherwise. Translating the Excel
    // button's hint would turn its output into a print.
    BtnYazdir->setToolTip(QStringLiteral("yazdir"));
    // Tab walks the buttons as they stand
    const QList<QWidget*> sira{BtnYazdir, cxButton1, cxButton2, BtnExcel, BtnXml, BtnDuzenle, BtnCikis};
    // Each button is linked to the one before it, so the loop starts at 1: seven buttons need six
    // links.
    for (int i = 1; i < sira.size(); ++i)
        setTabOrder(sira.at(i - 1), sira.at(i));

    auto* govde = new QHBoxLayout(cxGroupBox2);
    auto* filtreler = new QGroupBox(cxGroupBox2);
    filtreler->setObjectName(QStringLiteral("cxGroupBox4"));
    StokFiltreIzgarasi g(filtreler, [this](QLineEdit* e) { EdtPropertiesButtonClick(e); });
    govde->addWidget(filtreler, 3);
    QGridLayout* f = g.izgara;
    // A reference to the grid's own cursor, so rows laid out by hand here and rows added by g's
    // methods follow one another without overlapping.
    int& satir = g.satir;
    // Ctrl+Enter opens a lookup too
    const auto klavyeyle = [this](QLineEdit* e) {
        for (QAction* a : e->actions())
            a->setToolTip(QStringLiteral("Listele (Ctrl+Enter)"));
        // Both steps are needed for the shortcut: the filter brings the edit's key events to
        // eventFilter, and m_aramalar is the list it checks the edit against.
        e->installEventFilter(this);
        m_aramalar << e;
    };

    g.tarihSatiri(chbTarih, EdtTarih1, EdtTarih2);
    chbCins = g.kutu("chbCins", QStringLiteral("Cins"));
    cbCins = g.liste(QStringLiteral("cbCins"), u',');
    ++satir;
    chbHareketTipi = g.kutu("chbHareketTipi", QStringLiteral("HareketTipi"));
    cbHareketTip = g.liste(QStringLiteral("cbHareketTip"), u',');
    // Each code offered must be known to stokHareketTuru, since its result is dereferenced
    // directly.
    for (const QString& kod : stokHareketSecimKodlari())
        cbHareketTip->addEntry(kod, stokHareketTuru(kod)->baslik);
    ++satir;
    chbDepoKod = g.kutu("chbDepoKod", QStringLiteral("DepoKod"));
    EdtDepoKod = g.secici("EdtDepoKod");
    cxLabel6 = new QLabel(filtreler);
    cxLabel6->setObjectName(QStringLiteral("cxLabel6"));
    f->addWidget(cxLabel6, satir, 3);
    ++satir;
    g.kodSatirlari({{&chbModelKod, "chbModelKod", "ModelKod", &EdtModelKod, "EdtModelKod"},
                    {&chbStokKod, "chbStokKod", "StokKod", &EdtStokKod, "EdtStokKod"},
                    {&chbCariNo, "chbCariNo", "CariNo", &EdtCariNo, "EdtCariNo"},
                    {&chbPartiNo, "chbPartiNo", "PartiNo", &EdtPartiNo, "EdtPartiNo"},
                    {&chbiL, "chbiL", "İl", &EdtiL, "EdtiL"},
                    {&chbBolge, "chbBolge", "Bölge", &EdtBolge, "EdtBolge"},
                    {&chbUlke, "chbUlke", "Ülke", &EdtUlke, "EdtUlke"},
                    {&chbMt, "chbMt", "Mt", &EdtMt, "EdtMt"},
                    {&cb_KartTipi, "cb_KartTipi", "KartTipi", &EdtKartTipi, "EdtKartTipi"}});
    for (QLineEdit* e : {EdtDepoKod, EdtModelKod, EdtStokKod, EdtCariNo, EdtPartiNo, EdtiL, EdtBolge, EdtUlke, EdtMt,
                         EdtKartTipi})
        klavyeyle(e);
    // The form itself serves as the StokOzellikKutulari, so the rows land in its own members;
    // secim() hands it to stokFiltreleriniAl in the same way.
    g.ozellikSatirlari(*this);
    chbMiktar = g.kutu("chbMiktar", QStringLiteral("Miktar Aralığı"));
    edtMiktar1 = g.edit("edtMiktar1", 1);
    EdtMiktar2 = g.edit("EdtMiktar2", 2);
    ++satir;
    chbNitelikFiltre = g.kutu("chbNitelikFiltre", QStringLiteral("Nitelik Filtreleri"));
    BtnNitelikFiltre = new QPushButton(QStringLiteral("Nitelik Verileri"), filtreler);
    BtnNitelikFiltre->setObjectName(QStringLiteral("BtnNitelikFiltre"));
    f->addWidget(BtnNitelikFiltre, satir, 1, 1, 2);
    ++satir;
    chbMail = g.kutu("chbMail", QStringLiteral("Mail Gönder"));
    cbMail = adliSecim(filtreler, "cbMail", {QStringLiteral("Pdf"), QStringLiteral("Excel")});
    f->addWidget(cbMail, satir, 1, 1, 2);
    ++satir;
    g.fiyatSatirlari(chbDrm, cbDrm, lbFiltrePb, cb_FiltrePB, lbDokumPb, cb_DokumPB);
    // The empty row after the last filter takes the spare height, which keeps the filter rows
    // together at the top.
    f->setRowStretch(satir, 1);

    // grouping and options
    auto* secenekler = new QGroupBox(cxGroupBox2);
    secenekler->setObjectName(QStringLiteral("cxGroupBox5"));
    auto* s = new QGridLayout(secenekler);
    govde->addWidget(secenekler, 2);
    // The cursor starts again for the second grid; from here on g must add no more rows, or they
    // would land on top of the first filters.
    satir = 0;
    // The chosen text itself is passed on as the sort order by secenekler(), so changing a caption
    // here changes the value the result service receives.
    QStringList siralamalar{QStringLiteral("Kod/No"),       QStringLiteral("Ünvan"),      QStringLiteral("Giren Miktar"),
                            QStringLiteral("Çıkan Miktar"), QStringLiteral("Miktar"),     QStringLiteral("Giren Tutar"),
                            QStringLiteral("Çıkan Tutar"),  QStringLiteral("Tutar")};
    QComboBox** gruplar[] = {&cbGrup1, &cbGrup2, &cbGrup3};
    QComboBox** siralar[] = {&cbSiralama1, &cbSiralama2, &cbSiralama3};
    QCheckBox** sifirlar[] = {&chbSifirlariYazdirma1, &chbSifirlariYazdirma2, &chbSifirlariYazdirma3};
    QCheckBox** resimler[] = {&chbResimli1, &chbResimli2, &chbResimli3};
    // Group n takes row n - 1. The first group has its own list of groupings, and the second and
    // third share another; their sort lists also end with "Hiçbirşey".
    for (int i = 0; i < 3; ++i, ++satir) {
        const QByteArray n = QByteArray::number(i + 1);
        auto* l = new QLabel(QStringLiteral("Grup %1").arg(i + 1), secenekler);
        s->addWidget(l, satir, 0);
        *gruplar[i] = adliSecim(secenekler, ("cbGrup" + n).constData(), i == 0 ? mizanGrup1Ogeleri() : mizanGrup23Ogeleri());
        s->addWidget(*gruplar[i], satir, 1);
        *siralar[i] = adliSecim(secenekler, ("cbSiralama" + n).constData(),
                                i == 0 ? siralamalar : siralamalar + QStringList{QStringLiteral("Hiçbirşey")});
        s->addWidget(*siralar[i], satir, 2);
        *sifirlar[i] = kutu(secenekler, ("chbSifirlariYazdirma" + n).constData(), QStringLiteral("Sıfırları Yazdırma"));
        s->addWidget(*sifirlar[i], satir, 3);
        *resimler[i] = kutu(secenekler, ("chbResimli" + n).constData(), QStringLiteral("Resimli"));
        s->addWidget(*resimler[i], satir, 4);
    }
    // kept on the form, used by nothing
    for (QWidget* w : std::initializer_list<QWidget*>{cbSiralama2, cbSiralama3, chbResimli2, chbResimli3})
        w->hide();
    auto* periyodik = new QGroupBox(QStringLiteral("Periyodik"), secenekler);
    periyodik->setObjectName(QStringLiteral("cxGroupBox6"));
    auto* p = new QHBoxLayout(periyodik);
    chbPeriyot = kutu(periyodik, "chbPeriyot", QStringLiteral("Periyot (Gün)"));
    ed_periyot = new QSpinBox(periyodik);
    ed_periyot->setObjectName(QStringLiteral("ed_periyot"));
    // Zero can be entered here, but calistirmaHazirla refuses it while the period box is ticked.
    ed_periyot->setRange(0, 30000);
    p->addWidget(chbPeriyot);
    p->addWidget(ed_periyot);
    s->addWidget(periyodik, satir++, 0, 1, 5);
    rg_gs = new RadioGroup(QStringLiteral("Grafik Seçenekleri"),
                           {QStringLiteral("Toplam Değerler"), QStringLiteral("Ayrıştırılmış Değerler"),
                            QStringLiteral("Toplam + Ayrıştırılmış Değerler")},
                           secenekler);
    rg_gs->setObjectName(QStringLiteral("rg_gs"));
    s->addWidget(rg_gs, satir++, 0, 1, 5);
    s->setRowStretch(satir, 1);

    // The codes set the length of the list; value(i) gives an empty caption where the second list
    // is shorter, while at(i) would be out of range there.
    if (Dm)
        for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));

    g.kutulariBagla(this, [this] { chbTarihClick(); });
    connectGuarded(chbDrm, &QCheckBox::toggled, this, [this] { chbDrmClick(); });
    for (QPushButton* b : {BtnYazdir, cxButton1, cxButton2, BtnExcel, BtnXml})
        connectGuarded(b, &QPushButton::clicked, this, [this, b] { BtnYazdirClick(b); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    lbKurEksik = kurEksikEtiketi(dxStatusBar1);
    // Set up once here, because BtnDuzenleClick can hand mt_AnaSorgu to the report before any run
    // has filled it.
    StokMizanSonucService::alanlariKur(mt_AnaSorgu);
    // toggled fires on a change alone, so the first enabled states have to be set by calling the
    // handlers.
    chbTarihClick();
    chbDrmClick();
}

TFStokMizanYeni::~TFStokMizanYeni()
{
    Screens::releaseInstance(kSinif, this);
}

void TFStokMizanYeni::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    // the lists first, so the restore finds their items
    if (Dm)
        guarded([this] { ozellikListeleriniDoldur(*Dm, CbOk, CbTema, CbSezon, CbKategori); });
    // The key and the list with rg_gs must be the same as in FormClose, where the filters are
    // written back.
    stokRaporFiltreleriniOku(this, stokrapor::kStokMizan, {rg_gs->objectName()});
    const bool fiyatli = glbFiyatli != 0;
    setWindowTitle(fiyatli ? QStringLiteral("Fiyatlı Stok Mizanı") : QStringLiteral("Stok Mizanı"));
    // Comes after the restore, which may have ticked the box: hiding a box does not untick it, and
    // secim() would still read it as set.
    if (!fiyatli)
        chbDrm->setChecked(false);
    for (QWidget* w : std::initializer_list<QWidget*>{chbDrm, cbDrm, cb_FiltrePB, cb_DokumPB, lbFiltrePb, lbDokumPb})
        w->setVisible(fiyatli);
    // Repeated after the restore so that the enabled states follow the boxes as they finally
    // stand.
    chbTarihClick();
    chbDrmClick();
    // Done after the restore, so what this call sets on EdtDepoKod stands over the restored text.
    // Whether the edit is hidden afterwards counts later: stokFiltreleriniAl filters by its text
    // even with the box unticked.
    if (Dm)
        Dm->setKartVisibleAndValue(EdtDepoKod, QStringLiteral("DEPO"), cxLabel6, cxLabel6);
    cxLabel6->hide();
}

void TFStokMizanYeni::FormClose()
{
    // The state of the date box is also written as a pair of its own, "Tarih" with 1 or 0.
    stokRaporFiltreleriniYaz(this, stokrapor::kStokMizan, {rg_gs->objectName()},
                             {{QStringLiteral("Tarih"), chbTarih->isChecked() ? QStringLiteral("1") : QStringLiteral("0")}});
    TFBaseRaporDialog::FormClose();
}

bool TFStokMizanYeni::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        auto* edit = qobject_cast<QLineEdit*>(o);
        // The modifiers must be Ctrl and nothing else: plain Enter and Ctrl+Shift+Enter go on to
        // the base class.
        if (edit && m_aramalar.contains(edit) && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            k->modifiers() == Qt::ControlModifier) {
            // Guarded because an exception must not pass out of an event filter into Qt's event
            // loop.
            guarded([this, edit] { EdtPropertiesButtonClick(edit); });
            // Taking the event keeps Enter from also reaching the edit or pressing a default
            // button of the dialog.
            return true;
        }
    }
    return TFBaseRaporDialog::eventFilter(o, e);
}

// One handler serves all the boxes: it sets every pair again, so it need not know which box
// changed and can be called at any time. A new filter row needs an entry here, or its control
// stays enabled with the box unticked. Disabling keeps the value, so a filter ticked again has its
// old text.
void TFStokMizanYeni::chbTarihClick()
{
    const QList<QPair<QCheckBox*, QList<QWidget*>>> baglar{
        {chbTarih, {EdtTarih1, EdtTarih2}},  {chbCins, {cbCins}},           {chbHareketTipi, {cbHareketTip}},
        {chbDepoKod, {EdtDepoKod}},          {chbModelKod, {EdtModelKod}},  {chbStokKod, {EdtStokKod}},
        {chbCariNo, {EdtCariNo}},            {chbPartiNo, {EdtPartiNo}},    {chbiL, {EdtiL}},
        {chbBolge, {EdtBolge}},              {chbUlke, {EdtUlke}},          {chbMt, {EdtMt}},
        {cb_KartTipi, {EdtKartTipi}},        {chbOk[0], {CbOk[0]}},         {chbOk[1], {CbOk[1]}},
        {chbOk[2], {CbOk[2]}},               {chbOk[3], {CbOk[3]}},         {chbOk[4], {CbOk[4]}},
        {ChbTema, {CbTema}},                 {ChbSezon, {CbSezon}},         {Chbkategori, {CbKategori}},
        {chbMiktar, {edtMiktar1, EdtMiktar2}}, {chbNitelikFiltre, {BtnNitelikFiltre}}, {chbMail, {cbMail}},
    };
    for (const auto& [k, kontroller] : baglar)
        for (QWidget* w : kontroller)
            w->setEnabled(k->isChecked());
}

void TFStokMizanYeni::chbDrmClick()
{
    cbDrm->setEnabled(chbDrm->isChecked());
}

// Gives the query, the column and the column widths for the lookup of the named edit. An unknown
// name gives an empty Arama, which EdtPropertiesButtonClick takes as nothing to open.
TFStokMizanYeni::Arama TFStokMizanYeni::arama(const QString& editAdi)
{
    // The account's province, region and country are columns of this widest source; reading them
    // from it offers just the values that occur in movements.
    const QString hareketler = stokHareketKaynagi();
    if (editAdi == QLatin1String("EdtDepoKod"))
        return {stokDepoAramaSql(), QStringLiteral("DepoKod"), QStringLiteral("100")};
    struct Satir {
        const char* edit;
        QString sql;
        const char* alan;
        // One width for each selected column, in order: "100,200" belongs to ModelKod and Unvan,
        // "100" to a lookup with a single column.
        const char* genislik;
    };
    const Satir satirlar[] = {
        {"EdtModelKod", QStringLiteral("select Distinct(modelkod) as ModelKod,Unvan From sss_kr_modelkart"), "ModelKod",
         "100,200"},
        {"EdtStokKod", QStringLiteral("select Distinct(stokkod) as StokKod,Unvan From sss_kr_stokkart"), "StokKod",
         "150,250"},
        {"EdtCariNo", QStringLiteral("select Distinct(kartno) as CariNo,Unvan From v_carihesaplar"), "CariNo", "100,200"},
        {"EdtPartiNo", QStringLiteral("select Distinct(partino) as PartiNo From ") + hareketler, "PartiNo", "100"},
        {"EdtiL", QStringLiteral("select Distinct(il) as il From ") + hareketler, "il", "100"},
        {"EdtBolge", QStringLiteral("select Distinct(bolge) as bolge From ") + hareketler, "bolge", "100"},
        {"EdtUlke", QStringLiteral("select Distinct(ulke) as ulke From ") + hareketler, "ulke", "100"},
        {"EdtMt", QStringLiteral("select unvan From om_kr_musteritemsilci"), "Unvan", "100"},
        {"EdtKartTipi", QStringLiteral("select mstip,Unvan From om_pr_mstip"), "mstip", "100,200"},
    };
    for (const Satir& s : satirlar)
        if (editAdi == QLatin1String(s.edit))
            return {s.sql, QLatin1String(s.alan), QLatin1String(s.genislik)};
    return {};
}

void TFStokMizanYeni::EdtPropertiesButtonClick(QLineEdit* edit)
{
    const Arama a = arama(edit->objectName());
    if (a.sql.isEmpty())
        return;
    ListeleDevAlana(edit, a.sql, a.alan, a.genislik);
}

// Takes the controls as they stand and checks nothing; calistirmaHazirla does the checking. The
// quantities stay text, and the groups and the print currency are passed as the captions shown, so
// those captions are values to the service.
StokMizanSecimi TFStokMizanYeni::secim() const
{
    StokMizanSecimi s;
    s.fiyatli = glbFiyatli != 0;
    // Fills the filters common to the stock reports; the lines below add what this screen has
    // besides.
    stokFiltreleriniAl(*this, s);
    s.ulke = isaretliMetin(chbUlke, EdtUlke);
    s.mt = isaretliMetin(chbMt, EdtMt);
    s.il = isaretliMetin(chbiL, EdtiL);
    s.bolge = isaretliMetin(chbBolge, EdtBolge);
    s.kartTipi = isaretliMetin(cb_KartTipi, EdtKartTipi);
    s.nitelik = chbNitelikFiltre->isChecked();
    s.miktar = chbMiktar->isChecked();
    s.miktar1 = edtMiktar1->text();
    s.miktar2 = EdtMiktar2->text();
    s.drm = chbDrm->isChecked();
    s.drmKodlari = cbDrm->codes();
    s.filtrePB = cb_FiltrePB->checkedCodes();
    s.dokumPB = cb_DokumPB->currentText();
    s.periyot = chbPeriyot->isChecked();
    s.periyotGun = ed_periyot->value();
    s.grup1 = cbGrup1->currentText();
    s.grup2 = cbGrup2->currentText();
    s.grup3 = cbGrup3->currentText();
    return s;
}

// Turns the controls into a run ready for sonucVeCikti. The checks come before hazirla, and a
// refused selection ends in Abort after its message, so the caller never goes on with half a run.
// A returned run also means that Dm was there, which sonucVeCikti relies on when it dereferences
// it.
StokMizanCalistirma TFStokMizanYeni::calistirmaHazirla()
{
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    StokMizanSecimi s = secim();
    // An empty text means the selection is accepted.
    if (const QString h = StokMizanService::hata(s); !h.isEmpty()) {
        Dialogs::showMessage(h);
        throw Abort();
    }
    if (s.kartTipi && s.grup1 != kCariTipi) {
        // the card type is an account's: the run groups by it, with its condition
        Dialogs::showMessage(QStringLiteral("KartTipi Filtresinde Grup1 -> CariTipi Seçilmelidir!"));
        cbGrup1->setCurrentIndex(cbGrup1->findText(kCariTipi));
        // s was read before the combo changed, so its copy is renewed; otherwise the run would
        // still group by the old choice. The run then goes on and is not aborted.
        s.grup1 = cbGrup1->currentText();
    }
    // A ticked period with 0 days stops here with the cursor in the field; 30 days passes, and so
    // does 0 with the box unticked.
    if (s.periyot && s.periyotGun == 0) {
        ed_periyot->setFocus();
        Dialogs::showMessage(QStringLiteral("Periyot Giriniz!"));
        throw Abort();
    }
    StokMizanCalistirma c = StokMizanService::hazirla(s, *Dm);
    // Kept on the form because the report's filter memo and the charts read it after the run
    // itself is out of reach.
    STFiltre = c.STFiltre;
    return c;
}

// Pictures come before prices: with chbResimli1 ticked the same template serves priced and
// unpriced runs. Printing and editing both ask here, so Düzenle opens the template that the next
// print would use.
QString TFStokMizanYeni::sablonAdi() const
{
    if (chbResimli1->isChecked())
        return QStringLiteral("StokMizanResimli");
    return glbFiyatli != 0 ? QStringLiteral("StokMizanFiyatli") : QStringLiteral("StokMizanFiyatsiz");
}

StokMizanSecenekleri TFStokMizanYeni::secenekler() const
{
    StokMizanSecenekleri s;
    s.periyot = chbPeriyot->isChecked();
    // The places follow the groups: the first value belongs to group 1, the last to group 3.
    s.sifirlariYazdirma = {chbSifirlariYazdirma1->isChecked(), chbSifirlariYazdirma2->isChecked(),
                           chbSifirlariYazdirma3->isChecked()};
    s.resimli = {chbResimli1->isChecked(), chbResimli2->isChecked(), chbResimli3->isChecked()};
    s.siralama = cbSiralama1->currentText();
    s.fiyatli = glbFiyatli != 0;
    return s;
}

QString TFStokMizanYeni::veriKlasoru() const
{
    // kitap() and xml() append their file name with nothing between, so the separator must already
    // be at the end of the folder or the start of the name.
    return Dm && !Dm->VeriYolu.isEmpty() ? Dm->VeriYolu : Paths::dataFolder();
}

void TFStokMizanYeni::BtnYazdirClick(QAbstractButton* dugme)
{
    // every run starts from its template; without it nothing is put out
    const QString sablon = TFOnizleme::sablonDosyasi(sablonAdi());
    if (sablon.isEmpty())
        throw Abort();
    frxReport1.load(sablon);
    StokMizanCalistirma c = calistirmaHazirla();
    // The tag and the hint together choose the output: Excel carries 1 and "excel" and makes the
    // workbook, while for Xml the tag 4 is enough and the hint is not looked at.
    c.tag = tagOf(dugme);
    c.hint = dugme->toolTip();
    sonucVeCikti(c);
}

void TFStokMizanYeni::BtnDuzenleClick()
{
    const QString sablon = TFOnizleme::sablonDosyasi(sablonAdi());
    if (sablon.isEmpty())
        return;
    frxReport1.load(sablon);
    raporuHazirla(frxReport1);   // whatever the last run left
    // The designer works on the form's own frxReport1, while a print fills the report of its
    // preview window.
    TFOnizleme::duzenleyici()(frxReport1, this);
}

void TFStokMizanYeni::sonucVeCikti(const StokMizanCalistirma& c)
{
    // Cleared before the query, so a refused or cancelled run does not go on showing the missing
    // rates of the run before it.
    kurEksigi.sifirla();
    lbKurEksik->clear();
    StokMizanSonucu s;
    {
        IslemIlerleme ilerleme(QStringLiteral("Stok mizanı hazırlanıyor..."), this);
        // The progress window's answer for each period goes back to the service, which reports a
        // stopped run as Iptal. The braces end the window's life before any message or output
        // opens.
        s = StokMizanSonucService(*Dm).olustur(c, secenekler(), mt_AnaSorgu,
                                               [&ilerleme](int donem, int donemler) { return ilerleme(donem, donemler); });
        ilerleme.kapat();
    }
    if (s.durum == StokMizanSonucu::Durum::SorguYok) {
        Dialogs::showMessage(QStringLiteral("Bu gruplama seçenekleri ile rapor oluşturulamaz"));
        throw Abort();
    }
    if (s.durum == StokMizanSonucu::Durum::Iptal)
        return;   // nothing of a cancelled run goes out
    // Copied after both early exits, so a refused or cancelled run leaves the totals and bands of
    // the last finished one.
    ToplamCikanMiktar = s.ToplamCikanMiktar;
    // raporuHazirla reads these sums under the same condition, so an unpriced run can leave them
    // as they are.
    if (glbFiyatli != 0) {
        SumDetGirenMiktar = s.SumDetGirenMiktar;
        SumDetGirenTutar = s.SumDetGirenTutar;
        SumDetCikanMiktar = s.SumDetCikanMiktar;
        SumDetCikanTutar = s.SumDetCikanTutar;
    }
    bantlar = s.bantlar;
    kurEksigi.ekle(s.kursuz);
    lbKurEksik->setText(kurEksigi.metin());
    switch (c.tag) {
    case 2: grafik(); break;
    case 3: harita(c); break;
    case 4: xml(); break;
    default:
        if (c.hint == QLatin1String("excel"))
            kitap();
        else
            yazdir();
        break;
    }
}

// Puts the results of the last run into the given report, for the print and for the designer
// alike. The names used here must be those in the templates. It needs the template loaded first,
// as it sets parts of that template.
void TFStokMizanYeni::raporuHazirla(report::Report& r) const
{
    MemTable veri;
    // The row number is added to a copy, so mt_AnaSorgu keeps its fields for the workbook, the XML
    // and the charts. Three rows get RecId 1, 2 and 3.
    veri.copyFrom(mt_AnaSorgu);
    const int recId = veri.addField(QStringLiteral("RecId"), QMetaType(QMetaType::Int));
    for (int i = 0; i < veri.rowCount(); ++i)
        veri.setValue(i, recId, i + 1);
    r.setDataset(QStringLiteral("frxDBDataset1"), veri);
    r.setVisible(QStringLiteral("ppImage1"), chbResimli1->isChecked());
    r.setText(QStringLiteral("FiltreMemo"), STFiltre.join(u'\n'));
    r.setVisible(QStringLiteral("GrupHeader1"), bantlar.GrupHeader1);
    r.setVisible(QStringLiteral("GrupHeader2"), bantlar.GrupHeader2);
    r.setVisible(QStringLiteral("MasterData1"), bantlar.MasterData1);
    if (glbFiyatli != 0) {
        const QString bicim = QStringLiteral("###,##0.00");
        // The average price is amount over quantity, 150 over 10 giving 15; a quantity of zero
        // gives 0 instead of a division by zero.
        const auto ortalama = [](double tutar, double miktar) { return miktar == 0 ? 0 : tutar / miktar; };
        r.setText(QStringLiteral("SumGirenBF"), fmt::formatFloat(bicim, ortalama(SumDetGirenTutar, SumDetGirenMiktar)));
        r.setText(QStringLiteral("SumCikanBF"), fmt::formatFloat(bicim, ortalama(SumDetCikanTutar, SumDetCikanMiktar)));
    }
    r.setVariable(QStringLiteral("KurEksik"), kurEksigi.metin());
}

void TFStokMizanYeni::yazdir()
{
    TFOnizleme o(this);
    report::Report& r = o.frxReport1;
    // The template goes over as text into the preview's own report, so filling and preparing it
    // leaves frxReport1 untouched.
    r.loadFromText(frxReport1.templateText(), frxReport1.fileName());
    raporuHazirla(r);
    r.prepare();   // template errors show here, before the preview opens
    o.Tip = kRaporAdi;
    o.disaAktarimlariGoster(true);
    TFOnizleme::gosterici()(o);
    // The mail goes out after the viewer call returns and sends the same prepared report. r
    // belongs to o, so o has to live until then.
    if (!chbMail->isChecked())
        return;
    RaporMaili m;
    m.ad = kRaporAdi;
    // Any choice other than "Excel" is sent as pdf.
    m.uzanti = cbMail->currentText() == QLatin1String("Excel") ? QStringLiteral("xlsx") : QStringLiteral("pdf");
    m.bosAdresGider = true;
    raporMailiGonder(*Dm, m, r);
}

void TFStokMizanYeni::kitap()
{
    MizanKitabiSecenekleri k;
    k.grup2 = cbGrup2->currentText();
    k.grup3 = cbGrup3->currentText();
    k.fiyatli = glbFiyatli != 0;
    k.resimli = chbResimli1->isChecked();
    // The workbook builder gets barcodes and pictures through these two functions. The first uses
    // Dm unchecked, which holds because a run has been prepared before this is reached.
    const report::XlsxKitap x = stokMizanKitabi(
        mt_AnaSorgu, k, [](const QString& kod) { return Dm->StokBarkod(kod); },
        [](const QString& dosya) {
            try {
                return ResimServisi::oku(dosya);
            } catch (const Error&) {
                return QImage();   // a picture that does not read leaves its cell empty
            }
        });
    const QString yol = veriKlasoru() + kMizanKitabi;
    // Written before it is opened; an exception while writing leaves the method, so no older file
    // is opened in its place.
    kitabiYerineYaz(x, yol);
    TFOnizleme::dosyaAcici()(yol);
}

void TFStokMizanYeni::xml()
{
    pugi::xml_document belge;
    stokMizanXml(mt_AnaSorgu, *Dm, belge);
    xmlWindows1254Yaz(belge, veriKlasoru() + kMizanXml);
    // Reached when both steps above have returned; an exception from either skips the message.
    Dialogs::showMessage(QStringLiteral("Xml Başarı ile Kaydedildi !"));
}

void TFStokMizanYeni::grafik()
{
    const bool fiyatli = glbFiyatli != 0;
    if (chbPeriyot->isChecked()) {
        // No value means more lines than kEnFazlaSeri allows; the user is told and no window
        // opens. The choice in rg_gs counts for this line chart and not for the pie below.
        const std::optional<CizgiGrafigi> g = stokMizanCizgisi(mt_AnaSorgu, rg_gs->itemIndex(), fiyatli, STFiltre);
        if (!g) {
            Dialogs::showMessage(QStringLiteral("Grafik en çok %1 çizgi gösterebilir; daha az grup seçiniz.").arg(kEnFazlaSeri));
            return;
        }
        TFCizgi f(this);
        cizgiyiCiz(f, *g);
        f.exec();
        return;
    }
    TFPasta f(this);
    // The pie is drawn by the first group alone; groups 2 and 3 are not passed.
    pastayiCiz(f, stokMizanPastasi(mt_AnaSorgu, cbGrup1->currentText(), fiyatli, STFiltre));
    f.exec();
}

void TFStokMizanYeni::harita(const StokMizanCalistirma& c)
{
    TFHarita h(this);
    // The map gets the run's condition and not the rows of mt_AnaSorgu, so it depends on c where
    // the other outputs depend on the form.
    h.myFilter = c.myFilter;
    h.exec();
}

} // namespace talvo
