/*
 * Builds and drives the approval form: a list of items beside the measurements of the chosen one.
 * BtnYenileClick fills AnaSorgu, a double click lets DetayGoster set Kalem, KaliteId and the rows
 * of mt, and BtnKaydetClick turns those rows back into measurements and stores them. KaliteId
 * links the steps: 0 stands for an item without a control, and above 0 it names the control that a
 * save replaces and the preview prints. m_model keeps the kind of code the list was made with, so
 * opening an item and relisting stay in line with it when chbModel is changed afterwards.
 */
#include "production/KaliteKontrolOnay.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "production/ModelResmi.h"
#include "production/UretimBelgesi.h"
#include "products/BarkodNumaralama.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QVBoxLayout>

namespace talvo {

TFKaliteKontrolOnay::TFKaliteKontrolOnay(QWidget* parent)
    : TFBaseForm(parent), m_ana(std::make_unique<MemTable>()), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FKaliteKontrolOnay"));
    setWindowTitle(QStringLiteral("KALİTE KONTROL ONAY FORMU"));
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* baslik = new QLabel(QStringLiteral("KALİTE KONTROL ONAY FORMU"), cxGroupBox1);
    baslik->setObjectName(QStringLiteral("LbBaslik"));
    root->addWidget(baslik);
    auto* ust = new QHBoxLayout;
    root->addLayout(ust);
    const auto tarih = [&](const char* ad) {
        auto* d = new QDateEdit(cxGroupBox1);
        d->setObjectName(QLatin1String(ad));
        d->setDisplayFormat(bicim::kTarih);
        d->setCalendarPopup(true);
        return d;
    };
    EdtBasTarih = tarih("EdtBasTarih");
    EdtBitTarih = tarih("EdtBitTarih");
    chbModel = adliOnay(cxGroupBox1, "chbModel", QStringLiteral("Model"));
    BtnYenile = adliButon(cxGroupBox1, "BtnYenile", QStringLiteral("Yenile"));
    BtnKaydet = adliButon(cxGroupBox1, "BtnKaydet", QStringLiteral("Kaydet"));
    BtnYazdir = adliButon(cxGroupBox1, "BtnYazdir", QStringLiteral("Ön İzleme"));
    BtnCikis = adliButon(cxGroupBox1, "BtnCikis", QStringLiteral("Çıkış"));
    ust->addWidget(new QLabel(QStringLiteral("Tarih Aralığı"), cxGroupBox1));
    ust->addWidget(EdtBasTarih);
    ust->addWidget(EdtBitTarih);
    ust->addWidget(BtnYenile);
    ust->addWidget(chbModel);
    ust->addStretch(1);
    ust->addWidget(BtnKaydet);
    ust->addWidget(BtnYazdir);
    ust->addWidget(BtnCikis);

    AnaSorgu = m_ana.get();
    mt = m_mt.get();
    auto* bol = new QSplitter(cxGroupBox1);
    root->addWidget(bol, 1);
    dbgTV = new GridView(bol, QStringLiteral("dbgTV"));
    // Each entry is column name, field name and caption; only captions hold Turkish letters, so
    // only they go through fromUtf8. The fields are created later by KaliteKontrolService::liste,
    // and the field names here must match those it adds.
    const QList<std::array<const char*, 3>> kolonlar{
        {"dbgTVHareketNo", "HareketNo", "HareketNo"}, {"dbgTVTabloAdi", "TabloAdi", "TabloAdı"},
        {"dbgTVTarih", "Tarih", "Tarih"},             {"dbgTVCariNo", "CariNo", "CariNo"},
        {"dbgTVCariUnvan", "CariUnvan", "Unvan"},     {"dbgTVCinsKod", "CinsKod", "CinsKod"},
        {"dbgTVKod", "Kod", "Kod"},                   {"dbgTVUnvan", "Unvan", "Unvan"},
        {"dbgTVKontrolDurumu", "KontrolDurumu", "KontrolDurumu"}, {"dbgTVSiparisNo", "SiparisNo", "Sip.No"},
        {"dbgTVDepoKod", "DepoKod", "DepoKod"},       {"dbgTVMiktar", "Miktar", "Miktar"},
        {"dbgTVBirim", "Birim", "Birim"},             {"dbgTVKaliteKalip", "KaliteKalip", "Kalite Kalip"}};
    for (const auto& k : kolonlar)
        dbgTV->addColumn(QLatin1String(k[0]), QLatin1String(k[1]), QString::fromUtf8(k[2]), 90);
    // Only the column is hidden: the field stays in the table, where KaliteKontrolService::kalem
    // reads the template code.
    dbgTV->columnByName(QStringLiteral("dbgTVKaliteKalip"))->setVisible(false);
    // A row turns green once liste has put a text in KontrolDurumu, which means that a control is
    // stored for the item; the others get an invalid QColor, that is, no colour of their own.
    dbgTV->setRowColor([this](int row) {
        return AnaSorgu->value(row, QStringLiteral("KontrolDurumu")).toString().isEmpty() ? QColor() : QColor(200, 240, 200);
    });
    dbgTV->setTable(AnaSorgu);

    // The order of these fields is the order of the values DetayGoster passes to appendRow; a
    // field added or moved here has to be moved there too.
    mt->addField(QStringLiteral("Unsur"));
    for (const char* f : {"Deger", "Varsayilan"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("Birim"));
    for (const char* f : {"Min", "Max"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("Gecti"), QMetaType(QMetaType::Bool));
    mt->addField(QStringLiteral("Id"), QMetaType(QMetaType::LongLong));
    mt->addField(QStringLiteral("BarkodNo"));
    mt->addField(QStringLiteral("Zorunlu"), QMetaType(QMetaType::Bool));
    dbgOlcum = new GridView(bol, QStringLiteral("dbgOlcum"));
    const QList<std::array<const char*, 3>> olcum{
        {"dbgOlcumUnsur", "Unsur", "Unsur"}, {"dbgOlcumDeger", "Deger", "Değer"},
        {"dbgOlcumVarsayilan", "Varsayilan", "Default"}, {"dbgOlcumBirim", "Birim", "Birim"},
        {"dbgOlcumMin", "Min", "Min"}, {"dbgOlcumMax", "Max", "Max"}, {"dbgOlcumGecti", "Gecti", "Geçti"},
        {"dbgOlcumId", "Id", "Id"}, {"dbgOlcumBarkodNo", "BarkodNo", "BarkodNo"}, {"dbgOlcumZorunlu", "Zorunlu", "Zorunlu"}};
    for (const auto& k : olcum) {
        GridColumn* c = dbgOlcum->addColumn(QLatin1String(k[0]), QLatin1String(k[1]), QString::fromUtf8(k[2]), 80);
        c->setReadOnly(QLatin1String(k[1]) != QLatin1String("Deger"));
    }
    for (const char* gizli : {"dbgOlcumId", "dbgOlcumBarkodNo", "dbgOlcumZorunlu"})
        dbgOlcum->columnByName(QLatin1String(gizli))->setVisible(false);
    dbgOlcum->setTable(mt);
    dbgOlcum->setEditable(true);

    connect(mt, &MemTable::valueChanged, this, [this](int row, int field) { guarded([&] { degerDegisti(row, field); }); });
    connectGuarded(BtnYenile, &QPushButton::clicked, this, [this] { BtnYenileClick(); });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { DetayGoster(row); });
    izgaraDuzeni(dbgTV, QStringLiteral("KaliteKontrolOnaY"));
}

TFKaliteKontrolOnay::~TFKaliteKontrolOnay()
{
    // The tables are unique_ptr members and die before the base class deletes the child grids, so
    // the grids must let go of them first.
    dbgTV->setTable(nullptr);
    dbgOlcum->setTable(nullptr);
}

void TFKaliteKontrolOnay::FormShow()
{
    TFBaseForm::FormShow();
    izgaraDuzenleriniOku();
    const IniFile ini(raporIniPath());
    chbModel->setChecked(ini.readString(QStringLiteral("KaliteOnay"), QStringLiteral("chbModel"), QStringLiteral("0"))
                         == QLatin1String("1"));
    EdtBasTarih->setDate(TDm::GetSqlDate());
    EdtBitTarih->setDate(TDm::GetSqlDate());
}

void TFKaliteKontrolOnay::FormClose()
{
    TFBaseForm::FormClose();
    if (!Dm)
        return;
    guarded([this] {
        IniFile(raporIniPath())
            .writeString(QStringLiteral("KaliteOnay"), QStringLiteral("chbModel"),
                         chbModel->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void TFKaliteKontrolOnay::BtnYenileClick()
{
    const QDate bas = EdtBasTarih->date(), bit = EdtBitTarih->date();
    if (!bas.isValid() || !bit.isValid() || bas > bit) {
        Dialogs::showMessage(QStringLiteral("Geçerli Bir Tarih Aralığı Giriniz!"));
        return;
    }
    // The tick is frozen here because Kod in the list now means either a model code or a stock
    // code; DetayGoster and the relisting after a save must read it the same way.
    m_model = chbModel->isChecked();
    KaliteKontrolService(*Dm).liste(Tip, bas, bit, m_model, *AnaSorgu);
}

void TFKaliteKontrolOnay::DetayGoster(int row)
{
    if (row < 0 || row >= AnaSorgu->rowCount())
        return;
    // Kalem is a copy, so the item can still be saved after AnaSorgu has been rebuilt.
    Kalem = KaliteKontrolService::kalem(*AnaSorgu, row);
    // KaliteId is set through the reference parameter: the id of a stored control, or 0 when the
    // rows are only the model's defaults.
    const QList<KaliteOlcumu> l = KaliteKontrolService(*Dm).olcumler(Kalem, m_model, KaliteId);
    // Stops degerDegisti while rows are loaded, so a stored Gecti is shown as read and not worked
    // out again. The scope guard lowers the flag on every way out, exceptions included.
    m_dolduruluyor = true;
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    mt->beginUpdate();
    mt->clear();
    for (const KaliteOlcumu& o : l)
        mt->appendRow(QVariantList{o.unsur, o.deger, o.varsayilan, o.birim, o.minimum, o.maksimum, o.gecti, o.id,
                                   o.barkod, o.zorunlu});
    mt->endUpdate();
}

// Works out Gecti again when a measured value changes, by handing the value and the row's Min and
// Max to KaliteKontrolService::gecti. As the bounds come from the row, a stored control is judged
// by the bounds saved with it and not by the model's present ones.
void TFKaliteKontrolOnay::degerDegisti(int row, int field)
{
    if (m_dolduruluyor || mt->field(field).name != QLatin1String("Deger"))
        return;
    const bool g = KaliteKontrolService::gecti(mt->value(row, field).toInt(), mt->value(row, QStringLiteral("Min")).toInt(),
                                               mt->value(row, QStringLiteral("Max")).toInt());
    // Gecti is itself a field of mt, so writing it can lead back into this method; the flag makes
    // such a nested call return at once.
    m_dolduruluyor = true;
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    mt->setValue(row, QStringLiteral("Gecti"), g);
}

// Builds the list to save from the grid's rows. Id and BarkodNo are left out, since kaydet gives
// each save a new id and barcode and takes the control to replace as a separate argument.
QList<KaliteOlcumu> TFKaliteKontrolOnay::olcumler() const
{
    QList<KaliteOlcumu> out;
    for (int r = 0; r < mt->rowCount(); ++r) {
        KaliteOlcumu o;
        o.unsur = mt->value(r, QStringLiteral("Unsur")).toString();
        o.deger = mt->value(r, QStringLiteral("Deger")).toInt();
        o.varsayilan = mt->value(r, QStringLiteral("Varsayilan")).toInt();
        o.birim = mt->value(r, QStringLiteral("Birim")).toString();
        o.minimum = mt->value(r, QStringLiteral("Min")).toInt();
        o.maksimum = mt->value(r, QStringLiteral("Max")).toInt();
        o.gecti = mt->value(r, QStringLiteral("Gecti")).toBool();
        o.zorunlu = mt->value(r, QStringLiteral("Zorunlu")).toBool();
        out << o;
    }
    return out;
}

void TFKaliteKontrolOnay::BtnKaydetClick()
{
    // Comes before olcumler() reads mt, so that an edit still open in the grid is part of what is
    // saved; when it returns false nothing is stored.
    if (!dbgOlcum->postRow())
        return;
    bool tamam = false;
    KaliteKaydi k;
    try {
        k = KaliteKontrolService(*Dm).kaydet(Kalem, olcumler(), KaliteId);
        tamam = true;
    } catch (const Abort&) {
        throw;
    } catch (const UretimRed& r) {
        Dialogs::showMessage(r.message());
        // The refusal is recognised by the opening word of the text thrown in
        // KaliteKontrolService::kaydet, so rewording it there drops this second message. A refusal
        // also returns without relisting, as nothing was written.
        if (r.message().startsWith(QStringLiteral("Zorunlu")))
            Dialogs::showMessage(QStringLiteral("Kayıt Başarısız!"));
        return;
    } catch (const BarkodHatasi& e) {
        Dialogs::showMessage(e.message());
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Kayıt Başarısız!"), e);
    }
    if (tamam) {
        // From here the form stands on the new record: saving again replaces it instead of leaving
        // a second control for the item. After a failure KaliteId keeps its old value.
        KaliteId = k.id;
        for (int r = 0; r < mt->rowCount(); ++r) {
            mt->setValue(r, QStringLiteral("Id"), k.id);
            mt->setValue(r, QStringLiteral("BarkodNo"), k.barkod);
        }
        Dialogs::showMessage(QStringLiteral("Kayıt Başarılı"));
    }
    // the measurement grid keeps its rows
    if (AnaSorgu->fieldCount() > 0)
        KaliteKontrolService(*Dm).liste(Tip, EdtBasTarih->date(), EdtBitTarih->date(), m_model, *AnaSorgu);
}

void TFKaliteKontrolOnay::BtnYazdirClick()
{
    // KaliteId is 0 while the opened item has no stored control, and then there is nothing to
    // print.
    if (KaliteId <= 0)
        return;
    try {
        KaliteKontrolService sv(*Dm);
        const QVariantMap b = sv.kontrol(KaliteId);
        if (b.isEmpty()) {
            Dialogs::showMessage(QStringLiteral("%1 Numaralı Kalite Kontrolü Bulunamadı!").arg(KaliteId));
            return;
        }
        const QString dosya = TFOnizleme::sablonDosyasi(QStringLiteral("KaliteKontrol"));
        if (dosya.isEmpty())
            return;
        // Declared before onizleme and so destroyed after it: the table outlives the report it is
        // handed to.
        MemTable det;
        sv.detay(KaliteId, det);
        TFOnizleme onizleme(this);
        report::Report& r = onizleme.frxReport1;
        r.load(dosya);
        r.setDataset(QStringLiteral("det"), det);
        const QString kod = b.value(QStringLiteral("kod")).toString().trimmed();
        // The code is a model's or a stock card's, depending on the tick at listing time, and the
        // record does not say which. The model title is tried first, and an empty one means that
        // the stock card is asked.
        QString kodUnvan = Dm->GetModelKodUnvanList(kod);
        if (kodUnvan.isEmpty())
            kodUnvan = Dm->GetStokKodUnvanList(kod);
        // LbCariUnvan takes the carino column because kalem puts the account title, not its
        // number, into cariNo, and kaydet stores that.
        const QList<QPair<const char*, QString>> alanlar{
            {"LbCariUnvan", b.value(QStringLiteral("carino")).toString()},
            {"LbTarih", b.value(QStringLiteral("tarih")).toDate().toString(bicim::kTarih)},
            {"LbhareketNo", b.value(QStringLiteral("hareketno")).toString()},
            {"LbKod", kod},
            {"LbKodUnvan", kodUnvan},
            {"LbMiktar", fmt::formatFloat(bicim::kIkiHane, b.value(QStringLiteral("miktar")).toDouble())},
            {"LbKontrolTarih", b.value(QStringLiteral("systarih")).toDate().toString(bicim::kTarih)},
            {"LbKontrolUnvan", b.value(QStringLiteral("sysuser")).toString()},
            {"LbBarkod", b.value(QStringLiteral("barkodno")).toString()}};
        for (const auto& [ad, metin] : alanlar)
            r.setText(QLatin1String(ad), metin);
        // a model code, or the model of a stock code
        QString model = Dm->GetModelKodUnvanList(kod).isEmpty() ? Dm->GetStokModelList(kod) : kod;
        r.setPicture(QStringLiteral("LbModelResmi"), uretim::modelResmi(*Dm, model, userPrefs().glbResimYolu));
        r.prepare();
        onizleme.Tip = QStringLiteral("KaliteKontrol");
        TFOnizleme::gosterici()(onizleme);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Ön İzleme Tamamlanamadı!"), e);
    }
}

} // namespace talvo
