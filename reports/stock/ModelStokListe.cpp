/*
 * Runs the dialog for the model or stock list: it builds the filter form, keeps the filter values
 * between openings, and turns one result table into a picture catalogue, a workbook or an XML
 * file. An output button reads the form into a ModelStokSecimi, lets ModelStokListeService fill mt
 * under a progress window, and then hands over to yazdir, kitap or xml, which take their rows from
 * that table. mt and kurEksigi are shared by the run, the outputs and the template designer, so an
 * output starts only after a completed run. A run needs the global Dm and throws without it.
 */
#include "reports/stock/ModelStokListe.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "platform/XmlYazici.h"
#include "platform/report/Report.h"
#include "reports/IsaretliFiltre.h"
#include "reports/RaporDugmeleri.h"
#include "reports/stock/StokFiltreSecimi.h"
#include "reports/stock/StokRaporFiltresi.h"
#include "shell/FormAraclari.h"
#include "shell/IslemIlerleme.h"
#include "shell/ListeleDev.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/OzellikListeleri.h"
#include "shell/RaporKitabi.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFModelStokListe");
// Serves as the template's file name and as the preview's Tip, so the designer and yazdir resolve
// the same file.
const QString kSablon = QStringLiteral("ModelStokListe");

QString veriKlasoru()
{
    // Callers append a bare file name to this text, so the folder has to end in a separator:
    // "C:/Veri/" gives C:/Veri/ModelStok.xml, while "C:/Veri" would give C:/VeriModelStok.xml.
    return Dm && !Dm->VeriYolu.isEmpty() ? Dm->VeriYolu : Paths::dataFolder();
}

} // namespace

QString TFModelStokListe::yerlesikSablon()
{
    // Five columns of 38 fill a width of 190, which is the 210 of A4 less two margins of 10. The
    // dataset name dbds has to match the setDataset calls, and the field names have to match
    // ModelStokListeService::alanlar. A group starts wherever Kod changes, so the layout counts on
    // rows of one code standing next to each other.
    return QStringLiteral(R"TRP(<?xml version="1.0" encoding="UTF-8"?>
<report>
  <variable name="KurEksik"></variable>
  <!-- The model stock list's picture catalogue over dbds: one group per Kod with its picture
       (ResimYolu), then the rows' barcode, cost, purchase price and sale prices; five columns. -->
  <page size="A4" orientation="portrait" margins="10" columns="5" column-width="38" font="Arial" font-size="7">
    <band type="reportTitle" height="14">
      <text left="0" top="0" width="190" height="7" size="12" bold="true" align="center">MODEL(STOK) LİSTE</text>
      <text left="140" top="0" width="50" height="4" align="right" format="dd.mm.yyyy">[Date]</text>
      <text left="0" top="8" width="120" height="4">Barkod / Maliyet / Alış / TL / USD / EUR</text>
      <text left="120" top="8" width="70" height="4" align="right">[KurEksik]</text>
    </band>
    <band type="groupHeader" name="GroupHeader1" condition="dbds.Kod" height="44">
      <picture name="ppImage1" left="1" top="0" width="36" height="32" source="[dbds.ResimYolu]" keep-aspect="true"/>
      <text left="0" top="33" width="38" height="4" bold="true">[dbds.Kod]</text>
      <text left="0" top="37" width="38" height="4">[dbds.Unvan]</text>
    </band>
    <band type="masterData" name="MasterData1" dataset="dbds" height="12">
      <text left="0" top="0" width="38" height="4">[dbds.BarkodNo]</text>
      <text left="0" top="4" width="19" height="4" align="right" format="###,##0.00">[dbds.Maliyet]</text>
      <text left="19" top="4" width="19" height="4" align="right" format="###,##0.00">[dbds.AlisFiyat]</text>
      <text left="0" top="8" width="13" height="4" align="right" format="###,##0.00">[dbds.TL]</text>
      <text left="13" top="8" width="12" height="4" align="right" format="###,##0.00">[dbds.USD]</text>
      <text left="25" top="8" width="13" height="4" align="right" format="###,##0.00">[dbds.EUR]</text>
    </band>
  </page>
</report>
)TRP");
}

TFModelStokListe::TFModelStokListe(QWidget* parent) : TFBaseRaporDialog(parent)
{
    setObjectName(QStringLiteral("FModelStokListe"));
    setWindowTitle(QStringLiteral("Model (Stok) Liste"));
    resize(760, 560);
    ciktiDugmeleri(*this, {{&BtnExcel, "BtnExcel", "Excel", 1}, {&BtnXml, "BtnXml", "Xml", 2}});

    StokFiltreIzgarasi g(cxGroupBox2, [this](QLineEdit* e) { EdtPropertiesButtonClick(e); });
    QGridLayout* f = g.izgara;
    // A reference to the grid helper's own row counter: the rows placed by hand below continue
    // where the helper stopped, and each of them has to advance it or the next row lands on top.
    int& satir = g.satir;
    chbCins = g.kutu("chbCins", QStringLiteral("Cins"));
    cbCins = g.liste(QStringLiteral("cbCins"), u',');
    ++satir;
    g.kodSatirlari({{&chbModelKod, "chbModelKod", "ModelKod", &EdtModelKod, "EdtModelKod"},
                    {&chbStokKod, "chbStokKod", "StokKod", &EdtStokKod, "EdtStokKod"}});
    g.ozellikSatirlari(*this);
    g.kodSatirlari({{&chbFiyatListe, "chbFiyatListe", "ListeNo", &EdtListeNo, "EdtListeNo"}});
    chbBarkodNo = g.kutu("chbBarkodNo", QStringLiteral("BarkodNo"));
    EdtBarkodNo = g.edit("EdtBarkodNo", 1, 2);
    ++satir;
    f->addWidget(new QLabel(QStringLiteral("Gruplama"), cxGroupBox2), satir, 0);
    cbGruplama = adliSecim(cxGroupBox2, "cbGruplama", {QStringLiteral("Model"), QStringLiteral("Stok")});
    f->addWidget(cbGruplama, satir++, 1);
    f->addWidget(new QLabel(QStringLiteral("MaliyetBF"), cxGroupBox2), satir, 0);
    chbMaliyetPB = adliSecim(cxGroupBox2, "chbMaliyetPB", {QStringLiteral("TL"), QStringLiteral("USD"), QStringLiteral("EUR")});
    chbMaliyetPB->setEditable(true);
    f->addWidget(chbMaliyetPB, satir++, 1);
    // The stretch goes to the first unused row, which takes up the spare height and keeps the
    // filter rows together at the top.
    f->setRowStretch(satir, 1);
    f->setColumnStretch(1, 1);

    if (Dm)
        for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            cbCins->addEntry(Dm->SLCinsList_Kod.at(i), Dm->SLCinsList_Unvan.value(i));
    // findChildren sees just the boxes that exist by now, so this loop has to stay below the code
    // that creates them. One handler is enough because it goes through the whole list of pairs
    // again.
    for (QCheckBox* c : findChildren<QCheckBox*>())
        connectGuarded(c, &QCheckBox::toggled, this, [this] { chbModelKodClick(); });
    // The pressed button travels along with the call; BtnYazdirClick picks the output from its
    // tag, which is 1 for BtnExcel and 2 for BtnXml.
    for (QPushButton* b : {BtnYazdir, BtnExcel, BtnXml})
        connectGuarded(b, &QPushButton::clicked, this, [this, b] { BtnYazdirClick(b); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    lbKurEksik = kurEksikEtiketi(dxStatusBar1);
    // The fields are set up before any run, so the template designer can already bind to mt while
    // it has no rows.
    ModelStokListeService::alanlar(mt);
    chbModelKodClick();
}

TFModelStokListe::~TFModelStokListe()
{
    Screens::releaseInstance(kSinif, this);
}

void TFModelStokListe::FormShow()
{
    TFBaseRaporDialog::FormShow();
    Screens::setInstance(kSinif, this);
    if (Dm)
        guarded([this] { ozellikListeleriniDoldur(*Dm, CbOk, CbTema, CbSezon, CbKategori); });
    // The saved filters are read after the property lists are filled, and the call that follows
    // brings the enabled state in line with whatever was ticked by the read.
    stokRaporFiltreleriniOku(this, stokrapor::kModelStokListe);
    chbModelKodClick();
}

void TFModelStokListe::FormClose()
{
    // Written before the base class closes the form, while the controls still hold the user's
    // values.
    stokRaporFiltreleriniYaz(this, stokrapor::kModelStokListe);
    TFBaseRaporDialog::FormClose();
}

void TFModelStokListe::chbModelKodClick()
{
    // Each box stands beside the one control it governs; a new filter needs its pair here.
    // Unticking disables the control but leaves its content, so ticking again brings the old value
    // back.
    const QList<QPair<QCheckBox*, QWidget*>> baglar{
        {chbCins, cbCins},         {chbModelKod, EdtModelKod}, {chbStokKod, EdtStokKod}, {chbOk[0], CbOk[0]},
        {chbOk[1], CbOk[1]},       {chbOk[2], CbOk[2]},        {chbOk[3], CbOk[3]},      {chbOk[4], CbOk[4]},
        {ChbTema, CbTema},         {ChbSezon, CbSezon},        {Chbkategori, CbKategori}, {chbFiyatListe, EdtListeNo},
        {chbBarkodNo, EdtBarkodNo}};
    for (const auto& [k, w] : baglar)
        w->setEnabled(k->isChecked());
}

void TFModelStokListe::EdtPropertiesButtonClick(QLineEdit* edit)
{
    if (!Dm)
        return;
    // The edit itself tells which list to open. An edit without a branch, such as EdtBarkodNo,
    // opens nothing.
    if (edit == EdtModelKod)
        ListeleDevAlana(edit, QStringLiteral("select Distinct(modelkod) as ModelKod,Unvan From sss_kr_modelkart"),
                        QStringLiteral("ModelKod"), QStringLiteral("100,200"));
    else if (edit == EdtStokKod)
        ListeleDevAlana(edit, QStringLiteral("select Distinct(stokkod) as StokKod,Unvan From sss_kr_stokkart"),
                        QStringLiteral("StokKod"), QStringLiteral("150,250"));
    else if (edit == EdtListeNo)
        // the rights compare texts: the list number as text beside the number
        ListeleDevAlana(edit,
                        QStringLiteral("select ListeNo,Aciklama From (select listeno as ListeNo,aciklama as Aciklama,"
                                       "cast(listeno as varchar(20)) as listenometin from sss_pr_basfiyatliste) where ") +
                            Dm->GetFiyatListesiKartFiltre(QStringLiteral("listenometin")),
                        QStringLiteral("ListeNo"), QStringLiteral("50,150"));
}

ModelStokSecimi TFModelStokListe::secim() const
{
    ModelStokSecimi s;
    s.stok = cbGruplama->currentIndex() == 1;
    s.modelKod = isaretliMetin(chbModelKod, EdtModelKod);
    s.stokKod = isaretliMetin(chbStokKod, EdtStokKod);
    s.barkod = isaretliMetin(chbBarkodNo, EdtBarkodNo);
    s.listeNo = isaretliMetin(chbFiyatListe, EdtListeNo);
    s.cins = isaretliKodlar(chbCins, cbCins);
    for (int i = 0; i < 5; ++i)
        s.ok[i] = isaretliKodlar(chbOk[i], CbOk[i]);
    s.tema = isaretliKodlar(ChbTema, CbTema);
    s.sezon = isaretliKodlar(ChbSezon, CbSezon);
    s.kategori = isaretliKodlar(Chbkategori, CbKategori);
    // The combo is editable, so the text is looked up instead of taking the current index. Exact
    // text gives 0 for TL, 1 for USD and 2 for EUR; anything else gives another index, for which
    // the service's maliyet returns 0.
    s.maliyetPB = chbMaliyetPB->findText(chbMaliyetPB->currentText());
    // The price columns are passed on as the raw preference texts; fiyatSutunu checks them when
    // the query is built.
    s.tlSutun = userPrefs().SatisFiyatListe;
    s.usdSutun = userPrefs().SatisFiyatListeUSD;
    s.eurSutun = userPrefs().SatisFiyatListeEUR;
    return s;
}

void TFModelStokListe::BtnYazdirClick(QAbstractButton* dugme)
{
    if (!Dm)
        throw Error(QStringLiteral("Veritabanı açık değil."));
    const ModelStokSecimi s = secim();
    // The missing rates are counted per run, so the counter and its label start empty before the
    // service adds to them.
    kurEksigi.sifirla();
    lbKurEksik->clear();
    bool tamam = false;
    {
        // The inner block ends the progress window before a preview or message opens. Its callback
        // hands the user's cancel back to doldur as false.
        IslemIlerleme ilerleme(QStringLiteral("Model listesi hazırlanıyor..."), this);
        tamam = ModelStokListeService(*Dm).doldur(s, userPrefs().glbResimYolu,
                                                  QDir(Dm->ExeYolu).filePath(QStringLiteral("resimler/bos.jpg")), mt,
                                                  kurEksigi, [&ilerleme](int i, int n) { return ilerleme(i, n); });
        ilerleme.kapat();
    }
    // Shown for a cancelled run too, for the rows handled until then.
    lbKurEksik->setText(kurEksigi.metin());
    if (!tamam)
        return;   // nothing of a cancelled run goes out
    switch (tagOf(dugme)) {
    case 1: kitap(); break;
    case 2: xml(); break;
    default: yazdir(); break;
    }
}

void TFModelStokListe::BtnDuzenleClick()
{
    report::Report r;
    TFOnizleme::tasarimIcinYukle(r, report::templateFile(kSablon, Dm ? Dm->ExeYolu : QString()), yerlesikSablon());
    // The designer gets the rows of the last run, or an empty table before the first one.
    r.setDataset(QStringLiteral("dbds"), mt);
    TFOnizleme::duzenleyici()(r, this);
}

void TFModelStokListe::yazdir()
{
    TFOnizleme o(this);
    report::Report& r = o.frxReport1;
    const QString dosya = report::templateFile(kSablon, Dm->ExeYolu);
    // A template file on disk wins over the built-in text. The built-in one is still loaded under
    // that file's path.
    if (QFile::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(yerlesikSablon(), dosya);
    r.setDataset(QStringLiteral("dbds"), mt);
    // An edited template may have dropped the variable, so it is set only where it exists, and
    // before prepare lays out the pages.
    if (r.hasVariable(QStringLiteral("KurEksik")))
        r.setVariable(QStringLiteral("KurEksik"), kurEksigi.metin());
    r.prepare();
    o.Tip = kSablon;
    o.disaAktarimlariGoster(true);
    TFOnizleme::gosterici()(o);
}

void TFModelStokListe::kitap()
{
    // Has to agree with the grouping mt was filled with, because it tells StokAdet whether a row's
    // Kod is a stock code (1) or a model code (0).
    const int tip = cbGruplama->currentIndex() == 1 ? 1 : 0;
    const QString yol = veriKlasoru() + QStringLiteral("ModelStokListe.xlsx");
    kitabiYerineYaz(ModelStokListeService::kitap(
                        mt, tip, [](const QString& kod, int t) { return Dm->StokAdet(kod, t); },
                        [](const QString& m) { return Dm->GetModelKodUnvanList(m); }),
                    yol);
    TFOnizleme::dosyaAcici()(yol);
}

void TFModelStokListe::xml()
{
    const int tip = cbGruplama->currentIndex() == 1 ? 1 : 0;
    pugi::xml_document belge;
    ModelStokListeService::xml(
        mt, tip, [](const QString& kod, int t) { return Dm->StokAdet(kod, t); },
        [](const QString& m) { return Dm->GetModelKodUnvanList(m); }, belge);
    // The document declares windows-1254 as its encoding, so it has to go through this writer; the
    // success message is reached only if the writer returns without throwing.
    xmlWindows1254Yaz(belge, veriKlasoru() + QStringLiteral("ModelStok.xml"));
    Dialogs::showMessage(QStringLiteral("Xml Başarı ile Kaydedildi !"));
}

} // namespace talvo
