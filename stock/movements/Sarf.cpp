/*
 * Extends the general stock slip form with a consumption centre in the header and a produced model
 * and root production order on the lines. FormShow decides how the form starts: with a new slip
 * built from a station movement, with a stored slip, or as the base form opens. On saving,
 * kayitHazirla copies the extra fields into the slip, belgeKaydet stores it with the station link,
 * and kaydedildi remembers the result; on reading, yuklendi fills the fields back. The members
 * m_istasyonNo and m_istasyonSarfNo carry the link between these steps, and AutoEdit marks changes
 * made by code.
 */
#include "stock/movements/Sarf.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Screens.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>

namespace talvo {

namespace {

// Section of the forms ini file that BtnEkleClick reads and kaydedildi writes.
const QString kBolum = QStringLiteral("Sarf");
const QString kKokuENo = QStringLiteral("KokuENo");
const QString kUretimSipNo = QStringLiteral("UretimSipNo");

} // namespace

TFrmSarf::TFrmSarf(QWidget* parent) : TFrmStokBelgesi(sarfTuru(), parent)
{
    QWidget* ust = EdtDepoNo->parentWidget();
    EdtSarfMerkezi = new QLineEdit(ust);
    EdtSarfMerkezi->setObjectName(QStringLiteral("EdtSarfMerkezi"));
    QAction* ara = addLookupButton(EdtSarfMerkezi);
    ara->setText(QStringLiteral("..."));
    ara->setObjectName(QStringLiteral("EdtSarfMerkeziButton"));
    EdtSarfUnvan = new QLineEdit(ust);
    EdtSarfUnvan->setObjectName(QStringLiteral("EdtSarfUnvan"));
    EdtSarfUnvan->setReadOnly(true);
    // The fields exist even when the layout is not a grid, so the other methods can use them
    // without a null check.
    if (auto* g = qobject_cast<QGridLayout*>(ust->layout())) {
        g->addWidget(new QLabel(QStringLiteral("  SarfMerkezi"), ust), 1, 0);
        g->addWidget(EdtSarfMerkezi, 1, 1);
        g->addWidget(EdtSarfUnvan, 1, 2, 1, 3);
    }

    mt->addField(kKokuENo, QMetaType(QMetaType::LongLong));
    mt->addField(kUretimSipNo, QMetaType(QMetaType::LongLong));
    GridColumn* sModel = dbgTV->addColumn(QStringLiteral("dbgTVSModelKod"), QStringLiteral("SModelKod"),
                                          QStringLiteral("SModelKod"), 100);
    // The two moves go from left to right: the model takes position 1, then the root order takes
    // position 2 behind it.
    dbgTV->moveColumn(sModel, 1);
    sModel->setLookup([this](const QString& t) { dbgTVSModelKodPropertiesButtonClick(t); });
    GridColumn* kok = dbgTV->addColumn(QStringLiteral("dbgTVKokuENo"), kKokuENo, QStringLiteral("KokuENo"), 70);
    kok->setReadOnly(true);
    dbgTV->moveColumn(kok, 2);
    if (GridColumn* m = dbgTV->columnByName(QStringLiteral("dbgTVMiktar")))
        m->setDisplayFormat(QStringLiteral("###,##0.000"));
    // a line the user starts names the caller's model and root production order
    dbgTV->setNewRowDefaults([this] {
        // While code fills the table, rows bring their own values and get no defaults.
        if (AutoEdit)
            return QVariantMap{};
        // Numbering goes on from SonSiraNo: after a build of five lines the next line proposes 6.
        return QVariantMap{{QStringLiteral("SiraNo"), SonSiraNo + 1}, {QStringLiteral("Miktar"), 0.0},
                           {QStringLiteral("SModelKod"), ModelKod},   {kKokuENo, KokuENo},
                           {QStringLiteral("UId"), KokuENo},          {QStringLiteral("BirimFiyat"), 0.0},
                           {kUretimSipNo, 0}};
    });

    connectGuarded(ara, &QAction::triggered, this, [this] { EdtSarfMerkeziPropertiesButtonClick(); });
}

// The station movement goes first, and pDefaultHareketNo is looked at just when there is none.
// Text that is empty, not a number, zero or negative counts as not given, so a form opened without
// either value stays as the base class shows it.
void TFrmSarf::FormShow()
{
    TFrmStokBelgesi::FormShow();
    if (!Dm)
        return;
    bool sayi = false;
    const qint64 istasyon = defaultOriginIstasyonNo.trimmed().toLongLong(&sayi);
    if (sayi && istasyon > 0) {
        istasyondanOlustur(istasyon);
    } else {
        const qint64 no = pDefaultHareketNo.trimmed().toLongLong(&sayi);
        if (sayi && no > 0) {
            sessizEkle(AutoEdit);
            KayitOku(no);
        }
    }
}

void TFrmSarf::BtnEkleClick()
{
    // a slip started by the user is not the one built from the station movement
    if (!AutoEdit)
        m_istasyonNo = 0;
    TFrmStokBelgesi::BtnEkleClick();
    // Set again after the base step, so the name stays read-only whatever that step does to the
    // inputs.
    EdtSarfUnvan->setReadOnly(true);
    const IniFile ini(formsIniPath());
    const QString depo = ini.readString(kBolum, QStringLiteral("DepoKod"));
    EdtSarfMerkezi->setText(ini.readString(kBolum, QStringLiteral("SarfMerkezi")));
    if (!depo.isEmpty()) {
        // Setting text from code does not count as leaving the field, so its exit step is called
        // by hand.
        EdtDepoNo->setText(depo);
        EdtDepoNoExit();
    }
    EdtAciklama->setFocus();
}

void TFrmSarf::BtnDegistirClick()
{
    TFrmStokBelgesi::BtnDegistirClick();
    EdtSarfUnvan->setReadOnly(true);
}

// Starts a new slip and fills it with the lines SarfService derives from the movement. The link is
// set at the very end, after the add step and the reading, so a read that throws does not tie the
// form to this movement.
void TFrmSarf::istasyondanOlustur(qint64 istasyonNo)
{
    sessizEkle(AutoEdit);
    const QList<StokSatiri> satirlar = SarfService(*Dm).istasyondan(istasyonNo, KokuENo);
    // Puts the old value back at the end of the method, also when an exception leaves it. Until
    // then the new-row defaults stay out of the rows added here.
    const QScopedValueRollback sessiz(AutoEdit, true);
    mt->beginUpdate();
    for (const StokSatiri& s : satirlar)
        mt->appendRow({{QStringLiteral("SiraNo"), s.siraNo},
                       {QStringLiteral("SModelKod"), s.ek.value(QStringLiteral("smodelkod"))},
                       {kKokuENo, s.ek.value(QStringLiteral("kokueno"))},
                       {QStringLiteral("ModelKod"), s.modelKod},
                       {QStringLiteral("BarkodNo"), s.barkodNo},
                       {QStringLiteral("StokKod"), s.stokKod},
                       {QStringLiteral("Unvan"), s.unvan},
                       {QStringLiteral("Miktar"), s.miktar},
                       {kUretimSipNo, s.ek.value(SarfService::kUretimSip)},
                       {kOncekiBarkod, s.barkodNo}});
    // nothing to consume: one empty line, which the save refuses until it is removed
    if (satirlar.isEmpty())
        mt->appendRow({{QStringLiteral("SiraNo"), 1}, {QStringLiteral("Miktar"), 0.0}, {kKokuENo, KokuENo}});
    mt->endUpdate();
    // The placeholder line of an empty result has number 1, so the counter is at least 1; with
    // five lines it is 5.
    SonSiraNo = qMax(1, int(satirlar.size()));
    m_istasyonNo = istasyonNo;
    // No slip is stored for this movement yet; kaydedildi fills in the number.
    m_istasyonSarfNo = 0;
}

// Gives the caller's values by field name, ignoring case; any other name gets an empty QVariant.
QVariant TFrmSarf::cagiranDegeri(const QString& ad, const QString&)
{
    if (ad.compare(QLatin1String("ModelKod"), Qt::CaseInsensitive) == 0)
        return ModelKod;
    if (ad.compare(kKokuENo, Qt::CaseInsensitive) == 0)
        return KokuENo;
    return {};
}

// Works just while adding or changing. The search leaves its choice in the shared gvListeleReturn
// fields, so they are read at once, before another search can overwrite them. When ara returns
// false, code and name stay as they were.
void TFrmSarf::EdtSarfMerkeziPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!ara(QStringLiteral("EdtSarfMerkezi"),
             QStringLiteral("Select SarfMerkeziKod,Unvan From sss_kr_SarfMerkezi Where Aktif = 1"),
             QStringLiteral("SarfMerkeziKod;Unvan"), QStringLiteral("50,100"), EdtSarfMerkezi->text().trimmed()))
        return;
    EdtSarfMerkezi->setText(Dm->gvListeleReturn1);
    EdtSarfUnvan->setText(Dm->gvListeleReturn2);
}

void TFrmSarf::dbgTVSModelKodPropertiesButtonClick(const QString& filtre)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const int row = dbgTV->currentRow();
    // Without a current row there is no line to receive the model, so the search is not opened.
    if (row < 0)
        return;
    if (!ara(QStringLiteral("dbgTVSModelKod"), SarfService::sModelAramaSql(), QStringLiteral("ModelKod"),
             QStringLiteral("50,100"), filtre))
        return;
    mt->setValue(row, QStringLiteral("SModelKod"), Dm->gvListeleReturn1);
}

int TFrmSarf::urunEkleSecimi() const
{
    return userPrefs().SRUrunEkle;
}

// Stops at the first empty field, warehouse before centre, and puts the focus there so the user
// can fill it.
bool TFrmSarf::secimOnKontrol()
{
    for (QLineEdit* e : {EdtDepoNo, EdtSarfMerkezi})
        if (e->text().trimmed().isEmpty()) {
            Dialogs::showMessage(e == EdtDepoNo ? QStringLiteral("DepoKod Seçiniz!") : SarfService::kMerkezBos);
            e->setFocus();
            return false;
        }
    return true;
}

// Adds the centre and the per-line order numbers to the slip. Slip line r is paired with table row
// r, so both must be in the same order; the loop ends at the shorter one. An empty cell is stored
// as 0.
bool TFrmSarf::kayitHazirla(StokBelgesi& b)
{
    b.ekBaslik.insert(SarfService::kMerkezKolonu, EdtSarfMerkezi->text().trimmed());
    b.ekBaslik.insert(SarfService::kUnvanKolonu, EdtSarfUnvan->text());
    for (int r = 0; r < b.satirlar.size() && r < mt->rowCount(); ++r) {
        b.satirlar[r].ek.insert(QStringLiteral("kokueno"), mt->value(r, kKokuENo).toLongLong());
        b.satirlar[r].ek.insert(SarfService::kUretimSip, mt->value(r, kUretimSipNo).toLongLong());
    }
    return true;
}

// A station number of 0 means the slip is saved without a station link.
qint64 TFrmSarf::belgeKaydet(StokBelgesi& b, bool yeni)
{
    return SarfService(*Dm).kaydet(b, yeni, m_istasyonNo);
}

// Remembers which slip carries the link, so okundu can recognise it. The slip is already stored
// here, and the ini values are just the proposals for the next new slip.
void TFrmSarf::kaydedildi(const StokBelgesi& b)
{
    if (m_istasyonNo > 0)
        m_istasyonSarfNo = b.hareketNo;
    guarded([&] {
        IniFile ini(formsIniPath());
        ini.writeString(kBolum, QStringLiteral("DepoKod"), b.depoKod);
        ini.writeString(kBolum, QStringLiteral("SarfMerkezi"), b.ekBaslik.value(SarfService::kMerkezKolonu).toString());
    });
}

// Lines are matched to table rows by position, as in kayitHazirla.
void TFrmSarf::yuklendi(const StokBelgesi& b)
{
    EdtSarfMerkezi->setText(b.ekBaslik.value(SarfService::kMerkezKolonu).toString().trimmed());
    EdtSarfUnvan->setText(b.ekBaslik.value(SarfService::kUnvanKolonu).toString());
    for (int r = 0; r < b.satirlar.size() && r < mt->rowCount(); ++r)
        mt->setValue(r, kKokuENo, b.satirlar.at(r).ek.value(QStringLiteral("kokueno")));
}

// If the slip built from movement 40 was saved as 815, reading 815 keeps the link to 40, while
// reading 816 clears it, so a later save of 816 does not take over the movement.
void TFrmSarf::okundu(const StokBelgesi& b)
{
    // another slip reached in this form does not take over the station movement's link
    if (b.hareketNo != m_istasyonSarfNo)
        m_istasyonNo = 0;
    EdtSarfUnvan->setReadOnly(true);
}

void TFrmSarf::yazdirmaHazirla(report::Report& r)
{
    r.setText(QStringLiteral("Memo11"), EdtSarfUnvan->text());
}

TFrmSarf* otomatikSarfHazirla(QWidget* parent, qint64 istasyonNo, const QString& basSarf, const QString& modelKod,
                              qint64 kokueNo)
{
    // Checked before the form is created, so a refusal leaves nothing to free.
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 152700)) {
        Dialogs::showMessage(QStringLiteral("Sarf Ekranına Yetkiniz Bulunmamaktadır."));
        return nullptr;
    }
    auto* f = new TFrmSarf(parent);
    const QString sarf = basSarf.trimmed();
    // An empty or "0" bassarf leads to a build from the movement; "815" leads to showing slip 815.
    // Just one of the two properties is set, and it must be set before the form is shown, because
    // FormShow reads it.
    if (sarf.isEmpty() || sarf == QLatin1String("0"))
        f->defaultOriginIstasyonNo = QString::number(istasyonNo);
    else
        f->pDefaultHareketNo = sarf;
    f->ModelKod = modelKod;
    f->KokuENo = kokueNo;
    f->Tag = 152700;
    return f;
}

void otomatikSarf(QWidget* parent, qint64 istasyonNo, const QString& basSarf, const QString& modelKod, qint64 kokueNo)
{
    // An open slip form is raised as it is; the movement passed in is then not used.
    if (QWidget* acik = Screens::instance(QStringLiteral("TFrmSarf"))) {
        acik->raise();
        acik->activateWindow();
        return;
    }
    TFrmSarf* f = otomatikSarfHazirla(parent, istasyonNo, basSarf, modelKod, kokueNo);
    if (!f)
        return;
    f->exec();
    // The form would otherwise live on until its parent is destroyed.
    delete f;
}

} // namespace talvo
