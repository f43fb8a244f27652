/*
 * Builds the accounting report screen, where one of five radio buttons picks the kind of list and
 * a run fills one grid. filtre() gathers the controls into a filter; goster() hands it to
 * MuhasebeRaporService and records the kind and period that were run. The workbook and the Ba/Bs
 * documents work from that record and the rows in mt, so they still match the list after the user
 * has changed a control. The popup entries lead to babsBelgesi(), which prepares the document,
 * shows the preview and then goes on to the mail step.
 */
#include "reports/MuhasebeRaporlar.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/report/Report.h"
#include "reports/BaBsBelgeleri.h"
#include "shell/Onizleme.h"
#include "shell/RaporMaili.h"
#include "shell/FormAraclari.h"
#include "shell/ListeleDev.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo {

TFMuhasebeRaporlar::TFMuhasebeRaporlar(QWidget* parent) : TFFinansIzgaraEkrani(QStringLiteral("MuhasebeRaporlar"), parent)
{
    setObjectName(QStringLiteral("FMuhasebeRaporlar"));
    setWindowTitle(QStringLiteral("Muhasebe - Raporlar"));
    Tag = 252000;
    // Gives mt the Ba fields before the first run, matching the radio button ticked at the start.
    MuhasebeRaporService::alanlar(mt, MuhasebeRaporu::Ba);
    auto* lay = new QHBoxLayout(Panel);
    lay->setContentsMargins(0, 0, 0, 0);
    cb_HesapNo = new QCheckBox(QStringLiteral("Hesap No"), Panel);
    cb_HesapNo->setObjectName(QStringLiteral("cb_HesapNo"));
    EdtHesapNo = new QLineEdit(Panel);
    EdtHesapNo->setObjectName(QStringLiteral("EdtHesapNo"));
    cb_DRM = new QCheckBox(QStringLiteral("Drm"), Panel);
    cb_DRM->setObjectName(QStringLiteral("cb_DRM"));
    chb_Drm = new CheckCombo(Panel);
    chb_Drm->setObjectName(QStringLiteral("chb_Drm"));
    for (const char* s : {"Hepsi", "1", "2", "3"})
        chb_Drm->addEntry(QLatin1String(s), QLatin1String(s));
    for (QWidget* w : std::initializer_list<QWidget*>{cb_HesapNo, EdtHesapNo, cb_DRM, chb_Drm})
        lay->addWidget(w);
    const auto etkin = [this] {
        EdtHesapNo->setEnabled(cb_HesapNo->isChecked());
        chb_Drm->setEnabled(cb_DRM->isChecked());
    };
    connectGuarded(cb_HesapNo, &QCheckBox::toggled, this, etkin);
    connectGuarded(cb_DRM, &QCheckBox::toggled, this, etkin);
    // The toggled signals come only with a change, so the first enabled state has to be set by
    // hand.
    etkin();
    connectGuarded(aramaDugmesi(EdtHesapNo, "EdtHesapNoButton"), &QAction::triggered, this,
                   [this] { EdtHesapNoPropertiesButtonClick(); });
    dokumPbEkle(kDortParaBirimi);
    lay->addWidget(new QLabel(QStringLiteral("Para Birimi"), Panel));
    lay->addWidget(cb_DokumPB);
    cb_DokumPB->setObjectName(QStringLiteral("cbDokumPB"));
    // The buttons exclude each other because they share Panel as parent. The handler hangs on
    // clicked, which setChecked() does not emit, so code that ticks a button must set RaporAdi
    // itself. The lambda copies the pointer, so r has to be assigned before the connect.
    const auto radyo = [&](QRadioButton*& r, const char* ad, MuhasebeRaporu tur) {
        r = new QRadioButton(muhasebeRaporAdi(tur), Panel);
        r->setObjectName(QLatin1String(ad));
        lay->addWidget(r);
        connectGuarded(r, &QRadioButton::clicked, this, [this, r] { RaporAdi = r->text(); });
    };
    radyo(RbBa, "RbBa", MuhasebeRaporu::Ba);
    radyo(RbBs, "RbBs", MuhasebeRaporu::Bs);
    radyo(RbKdv, "RbKdv", MuhasebeRaporu::Kdv);
    radyo(RbBilanco, "RbBilanco", MuhasebeRaporu::Bilanco);
    radyo(RbGelirTablosu, "RbGelirTablosu", MuhasebeRaporu::GelirTablosu);
    RbBa->setChecked(true);
    lay->addStretch();
    LbFirma = new QLabel(cxGroupBox1);
    LbFirma->setObjectName(QStringLiteral("LbFirma"));
    LbFirma->setAlignment(Qt::AlignCenter);
    // Puts the company title directly above the grid: inserting at the grid's own index moves the
    // grid one place down.
    if (auto* v = qobject_cast<QVBoxLayout*>(cxGroupBox1->layout()))
        v->insertWidget(v->indexOf(dbgTV), LbFirma);

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    const auto oge = [this](QAction*& a, const char* ad, const QString& metin, void (TFMuhasebeRaporlar::*tik)()) {
        a = pmGrid->addAction(metin);
        a->setObjectName(QLatin1String(ad));
        connectGuarded(a, &QAction::triggered, this, [this, tik] { (this->*tik)(); });
    };
    oge(BaFormu1, "BaFormu1", QStringLiteral("Ba Formu"), &TFMuhasebeRaporlar::BaFormu1Click);
    oge(BaMutabakt1, "BaMutabakt1", QStringLiteral("Ba Mutabakat"), &TFMuhasebeRaporlar::BaMutabakt1Click);
    oge(BsFormu1, "BsFormu1", QStringLiteral("Bs Formu"), &TFMuhasebeRaporlar::BsFormu1Click);
    oge(BsMutabakat1, "BsMutabakat1", QStringLiteral("Bs Mutabakat"), &TFMuhasebeRaporlar::BsMutabakat1Click);
    dbgTV->setContextMenuPolicy(Qt::CustomContextMenu);
    connectGuarded(dbgTV, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& p) { pmGrid->popup(dbgTV->mapToGlobal(p)); });
}

TFMuhasebeRaporlar::~TFMuhasebeRaporlar()
{
    Screens::releaseInstance(QStringLiteral("TFMuhasebeRaporlar"), this);
}

QString TFMuhasebeRaporlar::AyBul(int ay)
{
    static const char* const adlar[] = {"OCAK",   "SUBAT", "MART",  "NISAN", "MAYIS", "HAZIRAN",
                                        "TEMMUZ", "AGUSTOS", "EYLUL", "EKIM",  "KASIM", "ARALIK"};
    // The range is tested before the array is read: 3 reads adlar[2], "MART", while 0 and 13 never
    // reach the array.
    return ay >= 1 && ay <= 12 ? QLatin1String(adlar[ay - 1]) : QString();
}

void TFMuhasebeRaporlar::FormShow()
{
    TFFinansIzgaraEkrani::FormShow();
    LbFirma->setText(Dm->glbFirmaunvan);
    RbBa->setChecked(true);
    // Set by hand because the setChecked() above emits no clicked signal.
    RaporAdi = RbBa->text();
}

void TFMuhasebeRaporlar::EdtHesapNoPropertiesButtonClick()
{
    QString sonuc;
    ListeleDevSecim(sonuc,
                    QStringLiteral("select hesapno, Unvan from om_kr_hesapplani where flgalt = 1 and aktif = 1 and ")
                        + Dm->GetMahsupKartFiltre(QStringLiteral("hesapno")),
                    QStringLiteral("hesapno"), QStringLiteral("100,200"), EdtHesapNo->text());
    // The field keeps its old text unless the selection list reports a choice through Dm->AraOk.
    if (Dm->AraOk)
        EdtHesapNo->setText(sonuc);
}

MuhasebeRaporu TFMuhasebeRaporlar::tur() const
{
    // The order must be that of the MuhasebeRaporu enum, since the index is cast to it: RbBilanco
    // at index 3 becomes MuhasebeRaporu::Bilanco. A new kind needs its place in both and a higher
    // loop bound.
    const QRadioButton* const rb[] = {RbBa, RbBs, RbKdv, RbBilanco, RbGelirTablosu};
    for (int i = 0; i < 5; ++i)
        if (rb[i]->isChecked())
            return MuhasebeRaporu(i);
    return MuhasebeRaporu::Ba;
}

MuhasebeFiltresi TFMuhasebeRaporlar::filtre() const
{
    MuhasebeFiltresi f;
    f.rapor = tur();
    const TarihAraligi a = aralik();
    f.ilk = a.ilk;
    f.son = a.son;
    f.hesapVar = girilenMetin(cb_HesapNo, EdtHesapNo, f.hesap);
    f.drmVar = cb_DRM->isChecked();
    f.drm = durumOgeleri(chb_Drm);
    f.dokumPB = cb_DokumPB->currentText();
    return f;
}

void TFMuhasebeRaporlar::goster()
{
    const MuhasebeFiltresi f = filtre();
    MuhasebeRaporService(*Dm).topla(f, mt, kurEksigi);
    dbgTV->setTable(&mt);
    // Kind and dates come from the same filter as the rows and are recorded only once topla() has
    // returned. They must not be read from the controls later, which may have moved on by then.
    m_sonRapor = f.rapor;
    m_ilk = f.ilk;
    m_son = f.son;
}

std::optional<RaporKitabi> TFMuhasebeRaporlar::kitap() const
{
    // Before the first run there is no recorded kind, and so no workbook.
    if (!m_sonRapor)
        return std::nullopt;
    return MuhasebeRaporService(*Dm).kitap(mt, *m_sonRapor, m_ilk, m_son);
}

void TFMuhasebeRaporlar::babsBelgesi(bool ba, bool mutabakat)
{
    const MuhasebeRaporu istenen = ba ? MuhasebeRaporu::Ba : MuhasebeRaporu::Bs;
    // the ticked kind and the listed rows must both be of it
    if (tur() != istenen || m_sonRapor != istenen || mt.rowCount() == 0)
        return;
    // The letter is about one listed row and needs a valid current one; the form takes the whole
    // list, so it goes ahead without a current row.
    const int satir = dbgTV->currentRow();
    if (mutabakat && (satir < 0 || satir >= mt.rowCount()))
        return;
    // One of "BaFormu", "BaMutabakat", "BsFormu" and "BsMutabakat". The same name finds the
    // template file and labels the preview and the mail, so changing it here changes all of these.
    const QString ad = QLatin1String(ba ? "Ba" : "Bs") + QLatin1String(mutabakat ? "Mutabakat" : "Formu");
    const FirmaKimligi firma = firmaKimligi(*Dm);
    TFOnizleme o(this);
    report::Report& r = o.frxReport1;
    const QString dosya = report::templateFile(ad, Dm->ExeYolu);
    // A template file on disk takes precedence over the built-in text.
    if (QFileInfo::exists(dosya))
        r.load(dosya);
    else
        r.loadFromText(mutabakat ? mutabakatSablonu(ba) : babsFormSablonu(ba), ad);
    // Declared outside the branch so that the form's rows still exist when the report is prepared
    // and shown. The letter sets no dataset and takes its values from the text objects alone.
    MemTable mtRapor;
    QMap<QString, QString> nesneler;
    if (mutabakat) {
        nesneler = mutabakatNesneleri(firma, mt, satir, m_ilk);
    } else {
        babsFormSatirlari(mt, mtRapor);
        r.setDataset(QStringLiteral("DstRapor"), mtRapor);
        nesneler = babsFormNesneleri(firma, m_ilk);
    }
    for (auto i = nesneler.cbegin(); i != nesneler.cend(); ++i)
        r.setText(i.key(), i.value());
    // Dataset and texts have to be set before this, as the preview and the mail both use the
    // prepared report.
    r.prepare();
    o.Tip = ad;
    o.disaAktarimlariGoster(true);
    TFOnizleme::gosterici()(o);
    RaporMaili m;
    m.ad = ad;
    // Only the letter has a single addressee, the CariNo of its row, so the form goes to the mail
    // step without a suggested address.
    if (mutabakat)
        m.oneri = Dm->CariMail(mt.value(satir, QStringLiteral("CariNo")).toString(), QStringLiteral("Mail"));
    raporMailiGonder(*Dm, m, r);
}

} // namespace talvo
