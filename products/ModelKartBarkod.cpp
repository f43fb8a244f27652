/*
 * Builds the model card's barcode menu and links the assortment template ticks to the card's
 * series quantity. The constructor hangs the object on the card and wires the menu, two buttons
 * and the tick list; the handlers then work on the card's own fields through m_kart.
 * isaretliKaliplar turns the ticks into template codes for label printing, barcode creation and
 * the quantity lookup alike. Printing and numbering run only in browse mode, the lookup on a tick
 * only while a card is being added or changed. m_dolduruluyor mutes that lookup while the list is
 * refilled.
 */
#include "products/ModelKartBarkod.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "products/AsortiBarkodKaliplari.h"
#include "products/AsortiBarkodService.h"
#include "products/AsortiKalipService.h"
#include "products/BarkodNumaralama.h"
#include "products/ModelKart.h"
#include "products/ModelKartService.h"
#include "products/NitelikOrtak.h"
#include "products/SeriBarkodOlustur.h"
#include "shell/Screens.h"

#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QScopedValueRollback>

namespace talvo {

namespace {
const QString kHata = QStringLiteral("İşlem başarısız.");
}

ModelKartBarkod::ModelKartBarkod(TFModelKart* kart) : QObject(kart), m_kart(kart)
{
    setObjectName(QStringLiteral("ModelKartBarkod"));
    pmBarkod = new QMenu(kart);
    pmBarkod->setObjectName(QStringLiteral("pmBarkod"));
    // The handler pointer f is captured by value because the click comes long after this helper
    // has returned; the address a is used only here, to fill the member.
    const auto oge = [this](QAction** a, const char* ad, const QString& yazi, void (ModelKartBarkod::*f)()) {
        *a = pmBarkod->addAction(yazi);
        (*a)->setObjectName(QString::fromLatin1(ad));
        connectGuarded(*a, &QAction::triggered, this, [this, f] { (this->*f)(); }, kHata);
    };
    oge(&StokBarkodYazdr1, "StokBarkodYazdr1", QStringLiteral("StokBarkodYazdır"), &ModelKartBarkod::StokBarkodYazdr1Click);
    oge(&AsortiBarkodOlustur1, "AsortiBarkodOlustur1", QStringLiteral("AsortiBarkodOlustur"),
        &ModelKartBarkod::AsortiBarkodOlustur1Click);
    oge(&AsortiBarkodYazdr1, "AsortiBarkodYazdr1", QStringLiteral("AsortiBarkodYazdır"),
        &ModelKartBarkod::AsortiBarkodYazdr1Click);
    oge(&SeriBarkodOlutur1, "SeriBarkodOlutur1", QStringLiteral("SeriBarkodOluştur"), &ModelKartBarkod::SeriBarkodOlutur1Click);
    oge(&SeriBarkodYazdir1, "SeriBarkodYazdir1", QStringLiteral("SeriBarkodYazdır"), &ModelKartBarkod::SeriBarkodYazdir1Click);
    connectGuarded(kart->BtnBarkod, &QToolButton::clicked, this, [this] { BtnBarkodClick(); });
    connectGuarded(kart->BtnAsorti, &QToolButton::clicked, this, [this] { BtnAsortiClick(); });
    connectGuarded(kart->EdtAsorti, &QListWidget::itemChanged, this, [this] {
        // only the user's ticks: loading a card or clearing it ticks the list too
        if (!m_dolduruluyor && !m_kart->AutoEdit && m_kart->EdtAsorti->isEnabled()
            && (m_kart->glbDurum == TFBaseHareket::Ekle || m_kart->glbDurum == TFBaseHareket::Degistir))
            EdtAsortiPropertiesCloseUp();
    });
}

ModelKartBarkod* ModelKartBarkod::of(const TFModelKart* kart)
{
    // Matches the object name and parent set in the constructor; changing either there makes this
    // lookup fail.
    return kart->findChild<ModelKartBarkod*>(QStringLiteral("ModelKartBarkod"), Qt::FindDirectChildrenOnly);
}

void ModelKartBarkod::BtnBarkodClick()
{
    // the items check the mode themselves
    pmBarkod->popup(QCursor::pos());
}

// Gives the codes kept under Qt::UserRole, in list order, not the visible "code : name" text. The
// result is empty when nothing is ticked.
QStringList ModelKartBarkod::isaretliKaliplar() const
{
    QStringList s;
    for (int i = 0; i < m_kart->EdtAsorti->count(); ++i)
        if (m_kart->EdtAsorti->item(i)->checkState() == Qt::Checked)
            s << m_kart->EdtAsorti->item(i)->data(Qt::UserRole).toString();
    return s;
}

void ModelKartBarkod::etiketYazdir(const QString& tip)
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    const QString sinif = QStringLiteral("TFRBarkodYazdirFromModelKart");
    QWidget* w = Screens::create(sinif, m_kart);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Barkod Yazdır")));
        return;
    }
    // Owned here although the card was passed to create, so the screen does not stay with the card
    // after this call.
    const std::unique_ptr<QWidget> sahip(w);
    // the label screen reads what the card hands over by name
    w->setProperty("cinskod", m_kart->cbCinsKod->currentText());
    w->setProperty("modelkod", m_kart->edtModelKod->text());
    w->setProperty("tip", tip);
    w->setProperty("asortikalip", isaretliKaliplar().join(u','));
    w->setProperty("Tema", m_kart->CbTema->currentText());
    w->setProperty("Sezon", m_kart->CbSezon->currentText());
    w->setProperty("Kategori", m_kart->CbKategori->currentText());
    // CbOk counts from 0, the property names from 1: CbOk[0] goes out as ok1, CbOk[4] as ok5.
    for (int i = 0; i < 5; ++i)
        w->setProperty(QStringLiteral("ok%1").arg(i + 1).toLatin1().constData(), m_kart->CbOk[i]->currentText());
    w->setProperty("NumuneKod", m_kart->EdtNumune->text());
    w->setProperty("HamMadde", m_kart->mmo_HamMadde->toPlainText());
    w->setProperty("HamMaddeEng", m_kart->mmo_HamMaddeEng->toPlainText());
    if (auto* d = qobject_cast<QDialog*>(w))
        nitelik::modalGoster(d);
}

void ModelKartBarkod::AsortiBarkodOlustur1Click()
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    // Numbering takes exactly one template, so none and several are both turned away before the
    // service is called.
    const QStringList kaliplar = isaretliKaliplar();
    if (kaliplar.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Seçili Asorti Bulunamadı!"));
        return;
    }
    if (kaliplar.size() > 1) {
        Dialogs::showMessage(QStringLiteral("Aynı Anda Birden Fazla Asorti Seçilemez!"));
        return;
    }
    AsortiBarkodService::Sonuc s;
    if (!barkod::calistir([&] {
            s = AsortiBarkodService(*Dm).olustur(m_kart->cbCinsKod->currentText(), m_kart->edtModelKod->text().trimmed(),
                                                 kaliplar.constFirst());
        }))
        return;
    // renk is tested before yapilan: with renk 4 and yapilan 3 the user reads that barcodes were
    // made, with 4 and 0 that the colours already had them, and with renk 0 neither message
    // appears.
    if (s.renk == 0)
        return;   // no stock cards yet: nothing to number
    Dialogs::showMessage(s.yapilan > 0 ? QStringLiteral("Barkod Oluşturuldu!")
                                       : QStringLiteral("Modelin Tüm Renklerinin Bu Asortide Barkodu Var!"));
}

void ModelKartBarkod::SeriBarkodOlutur1Click()
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    // The dialog lives on the stack, so its two codes are set before the modal call and it is gone
    // when the handler ends.
    TFSeriBarkodOlustur f(m_kart);
    f.CinsKod = m_kart->cbCinsKod->currentText();
    f.ModelKod = m_kart->edtModelKod->text().trimmed();
    f.setWindowState(Qt::WindowMaximized);
    nitelik::modalGoster(&f);
}

void ModelKartBarkod::EdtAsortiPropertiesCloseUp()
{
    const QStringList kaliplar = isaretliKaliplar();
    if (kaliplar.size() > 1) {
        Dialogs::showMessage(QStringLiteral("Aynı Anda Birden Fazla Asorti Seçilemez!"));
        return;
    }
    if (kaliplar.size() != 1)
        return;
    // Only a positive total replaces the series quantity: 12 writes "12", while 0 leaves what the
    // user typed.
    const int toplam = AsortiKalipService(*Dm).adetToplami(kaliplar.constFirst());
    if (toplam > 0)
        m_kart->EdtSeri->setText(QString::number(toplam));
}

void ModelKartBarkod::BtnAsortiClick()
{
    {
        TFAsortiBarkodKaliplari f(m_kart);
        nitelik::modalGoster(&f);
    }
    // Items join the list before their code and tick are set, so those calls emit itemChanged. The
    // rollback restores the flag even when the read throws.
    const QScopedValueRollback<bool> dolduruluyor(m_dolduruluyor, true);
    m_kart->EdtAsorti->clear();
    for (const auto& [kod, unvan] : ModelKartService(*Dm).asortiKaliplari()) {
        auto* item = new QListWidgetItem(kod + QStringLiteral(" : ") + unvan, m_kart->EdtAsorti);
        item->setData(Qt::UserRole, kod);
        item->setCheckState(Qt::Unchecked);
    }
}

} // namespace talvo
