/*
 * Creates stock cards for a model from the attribute values the user checks, with four accounts
 * and fifteen prices. Girdi must be set before the form is shown, since FormShow fills the lists,
 * accounts and prices from it. cxButton1Click checks the entries, copies them and hands them to
 * YeniNitelikStokService::olustur, which reports each step to a callback. Three flags link the
 * parts: m_iptal carries a cancel request to that callback, m_calisiyor keeps the window from
 * closing during a run, and m_tamam holds the outcome that done passes on in Dm->AraOk.
 */
#include "products/YeniNitelikStok.h"

#include "core/Arabul.h"
#include "core/Dm.h"
#include "core/LongWork.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "products/BarkodNumaralama.h"
#include "products/CinsNitelikleriService.h"
#include "products/ModelKart.h"
#include "shell/FormAraclari.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

namespace {

using H = NitelikStokGirdisi;

const QString kTamamlanamadi = QStringLiteral("Kayıt Tamamlanamadı!");

// A price of zero appears as an empty edit, not as "0".
QString fiyatYaz(double v)
{
    return v == 0 ? QString() : fmt::floatToStr(v);
}

// Edit names, captions in front and the empty-account message, by NitelikStokGirdisi::Hesap.
struct HesapTanimi {
    const char *edit, *etiket, *baslik, *mesaj;
};
// The row number is the account's role throughout the form: it also indexes EdtHesap,
// LbHesapUnvan, Girdi.hesap and the default accounts. The order must therefore stay that of the
// constants Satis, SatisIskonto, Alis and AlisIskonto.
const HesapTanimi kHesaplar[4] = {
    {"EdtSatisHesapNo", "LbSatisHesapUnvan", "SATIŞ HESAP", "SatisHesapNo Seçiniz!"},
    {"EdtSatisIskontoHesapNo", "LbSatisIskontoHesapUnvan", "SATIŞ İSKONTO", "SatisIskontoHesapNo Seçiniz!"},
    {"EdtAlisHesapNo", "LbAlisHesapUnvan", "ALIŞ HESAP", "AlisHesapNo Seçiniz!"},
    {"EdtAlisIskontoHesapNo", "LbAlisIskontoHesapUnvan", "ALIŞ İSKONTO", "AlisIskontoHesapNo Seçiniz!"},
};

} // namespace

TFrmYeniRenkStok::TFrmYeniRenkStok(QWidget* parent) : SadeForm(parent)
{
    setObjectName(QStringLiteral("FrmYeniRenkStok"));
    setWindowTitle(QStringLiteral("Yeni Nitelik Stok Tanımlama"));
    resize(980, 620);
    auto* ana = new QVBoxLayout(this);

    auto* nitelikler = new QGroupBox(QStringLiteral("Nitelikler"), this);
    nitelikler->setObjectName(QStringLiteral("cxGroupBox1"));
    auto* ng = new QGridLayout(nitelikler);
    // All five lists are created up front; FormShow later decides how many are visible for the
    // kind.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        LbNtlk[i] = new QLabel(nitelikler);
        LbNtlk[i]->setObjectName(QStringLiteral("LbNtlk") + n);
        LbNtlk[i]->hide();
        ClbNtlk[i] = new QListWidget(nitelikler);
        ClbNtlk[i]->setObjectName(QStringLiteral("ClbNtlk") + n);
        ng->addWidget(LbNtlk[i], 0, i);
        ng->addWidget(ClbNtlk[i], 1, i);
    }
    LbStoklar = new QListWidget(nitelikler);
    LbStoklar->setObjectName(QStringLiteral("LbStoklar"));
    ng->addWidget(new QLabel(QStringLiteral("Stoklar"), nitelikler), 0, 5);
    ng->addWidget(LbStoklar, 1, 5);
    ana->addWidget(nitelikler, 1);

    auto* alt = new QHBoxLayout;
    auto* hesaplar = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(kHesaplar[i].edit));
        e->setInputMask(CinsNitelikleriService::hesapMaskesi());
        QAction* ara = addLookupButton(e);
        ara->setText(QStringLiteral("..."));
        // The role i is captured by value, so HesapAra and HesapExit each serve all four accounts.
        connectGuarded(ara, &QAction::triggered, this, [this, i] { HesapAra(i); });
        connectGuarded(e, &QLineEdit::editingFinished, this, [this, i] { HesapExit(i); });
        auto* unvan = new QLabel(this);
        unvan->setObjectName(QString::fromLatin1(kHesaplar[i].etiket));
        hesaplar->addWidget(new QLabel(QString::fromUtf8(kHesaplar[i].baslik), this), i, 0);
        hesaplar->addWidget(e, i, 1);
        hesaplar->addWidget(unvan, i, 2);
        EdtHesap[i] = e;
        LbHesapUnvan[i] = unvan;
    }
    // These named pointers refer to the same edits as the array and create nothing new.
    EdtSatisHesapNo = EdtHesap[H::Satis];
    EdtSatisIskontoHesapNo = EdtHesap[H::SatisIskonto];
    EdtAlisHesapNo = EdtHesap[H::Alis];
    EdtAlisIskontoHesapNo = EdtHesap[H::AlisIskonto];
    alt->addLayout(hesaplar, 1);

    auto* fiyatlar = new QGridLayout;
    // Each call takes two grid columns, the caption in sutun and the edit in the next one, so the
    // three price groups start at 0, 2 and 4.
    const auto fiyat = [&](std::array<QLineEdit*, 5>& dizi, const QString& ad, const QString& baslik, int sutun) {
        for (int i = 0; i < 5; ++i) {
            const QString n = QString::number(i + 1);
            dizi[i] = new QLineEdit(this);
            dizi[i]->setObjectName(ad + n);
            dizi[i]->setAlignment(Qt::AlignRight);
            fiyatlar->addWidget(new QLabel(baslik + n, this), i, sutun);
            fiyatlar->addWidget(dizi[i], i, sutun + 1);
        }
    };
    fiyat(EdtAlisFiyat, QStringLiteral("EdtAlisFiyat"), QStringLiteral("Alış Fiyat "), 0);
    fiyat(EdtSatisFiyat, QStringLiteral("EdtSatisFiyat"), QStringLiteral("Satış Fiyat "), 2);
    fiyat(EdtTaksitFiyat, QStringLiteral("EdtTaksitFiyat"), QStringLiteral("Taksit Fiyat "), 4);
    alt->addLayout(fiyatlar, 1);
    ana->addLayout(alt);

    auto* dugmeler = new QHBoxLayout;
    pgBar = new QProgressBar(this);
    pgBar->setObjectName(QStringLiteral("pgBar"));
    pgBar->setValue(0);
    dugmeler->addWidget(pgBar, 1);
    BtnIptal = new QPushButton(QStringLiteral("İptal"), this);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    // The enabled state of this button also marks a run in progress; cxButton1Click checks it
    // before starting.
    BtnIptal->setEnabled(false);
    cxButton1 = new QPushButton(QStringLiteral("Oluştur"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("Çıkış"), this);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    for (QPushButton* b : {BtnIptal, cxButton1, cxButton2}) {
        // In a dialog, Enter would otherwise press an auto-default button, so finishing an account
        // or price with Enter could start the creation.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
    }
    ana->addLayout(dugmeler);

    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); }, kTamamlanamadi);
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    // The click only sets a flag. The run notices it when its callback next returns.
    connectGuarded(BtnIptal, &QPushButton::clicked, this, [this] { m_iptal = true; });
    connectGuarded(LbStoklar, &QListWidget::itemDoubleClicked, this, [this] { LbStoklarDblClick(); });
}

TFrmYeniRenkStok* TFrmYeniRenkStok::olustur(QWidget* parent)
{
    auto* f = new TFrmYeniRenkStok(parent);
    // With any other parent Girdi keeps its default contents, and the caller has to fill it before
    // showing the form.
    if (const auto* kart = qobject_cast<const TFModelKart*>(parent))
        f->Girdi = NitelikStokGirdisi::modelKarttan(*kart);
    return f;
}

bool TFrmYeniRenkStok::ac(const NitelikStokGirdisi& girdi, QWidget* parent)
{
    TFrmYeniRenkStok f(parent);
    f.Girdi = girdi;
    // The form lives on the stack, so the outcome is read after the modal call and before it goes
    // out of scope.
    nitelik::modalGoster(&f);
    return f.tamamlandi();
}

bool TFrmYeniRenkStok::kayittanAc(const QVariantMap& args, QWidget* parent)
{
    NitelikStokGirdisi g = NitelikStokGirdisi::kayittan(*Dm, args.value(QStringLiteral("ModelKod")).toString());
    static const char* const anahtarlar[4] = {"DefaultSatisHesapNo", "DefaultSatisIskontoHesapNo", "DefaultAlisHesapNo",
                                               "DefaultAlisIskontoHesapNo"};
    for (int i = 0; i < 4; ++i) {
        const QString h = args.value(QString::fromLatin1(anahtarlar[i])).toString();
        // An account passed by the caller replaces the one read from the model's record, but a
        // blank one does not erase it.
        if (!TDm::BosHesapNo(h))
            g.hesap[i] = h;
    }
    return ac(g, parent);
}

void TFrmYeniRenkStok::FormShow()
{
    YeniNitelikStokService s(*Dm);
    const QList<YeniNitelikStokService::Nitelik> nitelikler = s.nitelikler(Girdi.cinsKod);
    m_gosterilen = static_cast<int>(nitelikler.size());
    // With three attributes, lists 1 to 3 are shown and filled, while 4 and 5 are cleared and
    // hidden, so nothing is left over from an earlier showing.
    for (int i = 0; i < 5; ++i) {
        ClbNtlk[i]->clear();
        const bool gorunur = i < m_gosterilen;
        LbNtlk[i]->setVisible(gorunur);
        ClbNtlk[i]->setVisible(gorunur);
        if (!gorunur)
            continue;
        LbNtlk[i]->setText(nitelikler[i].kod);
        // An item gets its check box only by being given a check state, so Unchecked has to be set
        // explicitly.
        for (const QString& d : nitelikler[i].degerler)
            (new QListWidgetItem(d, ClbNtlk[i]))->setCheckState(Qt::Unchecked);
    }
    stoklariDoldur();
    const std::array<QString, 4> varsayilan = s.varsayilanHesaplar(Girdi.cinsKod);
    for (int i = 0; i < 4; ++i) {
        // The account in Girdi comes first and the kind's default fills in for a blank one.
        // HesapExit is called directly because setText emits no editingFinished, and the account
        // title would stay old.
        EdtHesap[i]->setText(TDm::BosHesapNo(Girdi.hesap[i]) ? varsayilan[i] : Girdi.hesap[i]);
        HesapExit(i);
    }
    for (int i = 0; i < 5; ++i) {
        EdtAlisFiyat[i]->setText(fiyatYaz(Girdi.alisFiyat[i]));
        EdtSatisFiyat[i]->setText(fiyatYaz(Girdi.satisFiyat[i]));
        EdtTaksitFiyat[i]->setText(fiyatYaz(Girdi.taksitFiyat[i]));
    }
}

void TFrmYeniRenkStok::stoklariDoldur()
{
    LbStoklar->clear();
    LbStoklar->addItems(YeniNitelikStokService(*Dm).stokKodlari(Girdi.cinsKod, Girdi.modelKod));
}

// Both accept and reject end here, so this one place can hold the window open during a run and
// publish the outcome. Letting it close in the middle would take the form away from a callback
// that still uses its progress bar.
void TFrmYeniRenkStok::done(int r)
{
    // closing the window during a run asks for the cancel: the form goes once it is over
    if (m_calisiyor) {
        m_iptal = true;
        return;
    }
    // the opener offers its follow-up documents only after real cards were saved
    if (Dm)
        Dm->AraOk = m_tamam;
    SadeForm::done(r);
}

QString TFrmYeniRenkStok::StoktaVar(const QString& StokAdi)
{
    return YeniNitelikStokService(*Dm).StoktaVar(Girdi.cinsKod, Girdi.modelKod, StokAdi);
}

void TFrmYeniRenkStok::HesapExit(int rol)
{
    // An empty account clears the title without a search in the account plan.
    const QString hesap = CinsNitelikleriService::hesapMetni(EdtHesap[rol]->text());
    LbHesapUnvan[rol]->setText(hesap.isEmpty() ? QString() : Dm->GetTumHesapPlani(hesap));
}

void TFrmYeniRenkStok::HesapAra(int rol)
{
    QLineEdit* e = EdtHesap[rol];
    const QString ad = objectName() + QLatin1Char('.') + e->objectName();
    // The cast works only while CinsNitelikleriService::Hesap numbers the accounts in the same
    // order as the roles here.
    if (arabulKayitli(*Dm, ad, CinsNitelikleriService(*Dm).hesapSorgusu(static_cast<CinsNitelikleriService::Hesap>(rol)),
                      QStringLiteral("hesapno"), QStringLiteral("60,120"), aramaMetni(e)))
        e->setText(Dm->gvListeleReturn1);
    e->setFocus();
    // The title is refreshed by hand, since text set by the program does not trigger HesapExit.
    HesapExit(rol);
}

void TFrmYeniRenkStok::cxButton2Click()
{
    // Reset before reject, because done copies the flag into Dm->AraOk.
    m_tamam = false;
    reject();
}

void TFrmYeniRenkStok::cxButton1Click()
{
    if (BtnIptal->isEnabled())
        return;   // a run is going on
    // Throwing Abort ends the whole click handler, even from inside the nested oku. These checks
    // run before the try block below, so a refused entry is not reported as a cancelled run.
    const auto dur = [](const QString& mesaj, QWidget* odak) {
        Dialogs::showMessage(mesaj);
        odak->setFocus();
        throw Abort();
    };
    // The purchase accounts are checked before the sales accounts, and the first blank one stops
    // the check and gets the focus.
    for (int rol : {H::Alis, H::AlisIskonto, H::Satis, H::SatisIskonto})
        if (TDm::BosHesapNo(EdtHesap[rol]->text()))
            dur(QString::fromUtf8(kHesaplar[rol].mesaj), EdtHesap[rol]);
    m_tamam = false;

    // The entries go into a copy, so Girdi keeps what the opener supplied even when the run fails.
    NitelikStokGirdisi g = Girdi;
    for (int i = 0; i < 4; ++i)
        g.hesap[i] = EdtHesap[i]->text();   // as shown, the separators included
    const auto oku = [&](QLineEdit* e, const QString& baslik) {
        try {
            return fmt::parseAmount(e->text().trimmed());
        } catch (const ConvertError&) {
            dur(GridView::invalidValueText(baslik, e->text()), e);
        }
        // Never reached, because dur throws; it only gives the lambda a return value on this path.
        return 0.0;
    };
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        g.alisFiyat[i] = oku(EdtAlisFiyat[i], QStringLiteral("Alış Fiyat ") + n);
        g.satisFiyat[i] = oku(EdtSatisFiyat[i], QStringLiteral("Satış Fiyat ") + n);
        g.taksitFiyat[i] = oku(EdtTaksitFiyat[i], QStringLiteral("Taksit Fiyat ") + n);
    }
    QList<QStringList> isaretli;
    // Every shown attribute adds one list, even with nothing checked, so the index still names the
    // attribute. With checks only in the first and third of three, the second entry is an empty
    // list.
    for (int i = 0; i < m_gosterilen; ++i) {
        QStringList l;
        for (int k = 0; k < ClbNtlk[i]->count(); ++k)
            if (ClbNtlk[i]->item(k)->checkState() == Qt::Checked)
                l << ClbNtlk[i]->item(k)->text();
        isaretli << l;
    }

    // A cancel left from an earlier run would otherwise stop this one at its first step.
    m_iptal = false;
    pgBar->setValue(0);
    BtnIptal->setEnabled(true);
    cxButton1->setEnabled(false);
    cxButton2->setEnabled(false);
    // The buttons are restored on every way out, including the early returns after an error.
    const auto bitti = qScopeGuard([this] {
        BtnIptal->setEnabled(false);
        cxButton1->setEnabled(true);
        cxButton2->setEnabled(true);
    });
    const auto calistir = [&] {
        m_calisiyor = true;
        // The flag must be down before accept or reject is called, or done would take the call for
        // a close during the run and return. Keeping the run in its own lambda ensures this: the
        // guard has already fired when a catch block starts.
        const auto son = qScopeGuard([this] { m_calisiyor = false; });
        LongWork calisiyor;   // timers that write wait while this save is open
        YeniNitelikStokService(*Dm).olustur(g, isaretli, [this](int n, int toplam) {
            // With a maximum of 0 the progress bar would show a busy animation instead of a value,
            // so at least 1 is used.
            pgBar->setMaximum(std::max(toplam, 1));
            pgBar->setValue(n);
            if (onAdim)
                onAdim(n);
            // Clicks are delivered only while events are processed, at every tenth step. A cancel
            // clicked during step 11 arrives at step 20 and takes effect there, because m_iptal is
            // read right afterwards.
            if (n % 10 == 0)
                QCoreApplication::processEvents();
            return !m_iptal;
        });
    };
    try {
        calistir();
    } catch (const Abort&) {
        pgBar->setValue(0);
        Dialogs::showMessage(QStringLiteral("İşlem İptal Edildi, Stok Kartları Oluşturulmadı."));
        return;
    } catch (const BarkodHatasi& e) {
        // This refusal and the next leave the window open with its entries, so they can be
        // corrected and the run repeated. They are caught ahead of the general Error, which closes
        // the form.
        Dialogs::showMessage(e.message());
        return;
    } catch (const NitelikStokRet& e) {
        Dialogs::showMessage(e.message());
        return;
    } catch (const Error& e) {
        // the run is over either way: the form closes, then says why
        reject();
        Dialogs::showError(kTamamlanamadi, e);
        return;
    }
    // Set before accept, since done reads it to tell the opener that cards were created.
    m_tamam = true;
    accept();
}

void TFrmYeniRenkStok::LbStoklarDblClick()
{
    QListWidgetItem* item = LbStoklar->currentItem();
    if (!item)
        return;
    const QString stok = item->text();
    YeniNitelikStokService s(*Dm);
    // A stock card with movements is refused before the question is asked, so the user is not made
    // to confirm a deletion that will not happen.
    if (s.hareketVar(stok)) {
        Dialogs::showMessage(YeniNitelikStokService::kHareketVar);
        throw Abort();
    }
    if (Dialogs::messageDlg(QStringLiteral("Stok Kodu Silmek İstediğinize Emin Misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı"))
        != DlgButton::Yes)
        return;
    try {
        s.stokSil(Girdi.cinsKod, Girdi.modelKod, stok);
    } catch (const NitelikStokRet& e) {
        Dialogs::showMessage(e.message());
    } catch (const Abort&) {
        // Abort is passed on as it is, so it shows no error box and skips the reload below.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(kTamamlanamadi, e);
    }
    // The list is read again after a deletion and also after a reported failure, so it shows what
    // is stored now.
    stoklariDoldur();
}

} // namespace talvo
