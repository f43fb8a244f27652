#pragma once
// The four picture slots of the model card: their menus while adding or editing, opening a
// picture while browsing, the pictures shown when a card is loaded (the card's files, or the
// model's kiosk pictures when the picture folder is a web address) and the upload of the
// main picture to the web host after a save, off the save's path.
#include <QLabel>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <array>
#include <functional>

namespace talvo {

class TFModelKart;

class ModelKartResim : public QObject {
    Q_OBJECT
public:
    explicit ModelKartResim(TFModelKart* kart);
    ~ModelKartResim() override;

    // The file the slot's dialog chose (tests set it to skip the dialog); empty cancels.
    static inline std::function<QString(int slot)> resimSec;

    QString resimadi;   // the name most recently chosen in any slot
    std::array<QLabel*, 4> slotlar{};   // Resim, resim2, resim3, resim4
    QLabel* resimbos = nullptr;
    std::array<QMenu*, 4> menuler{};    // pmResim1 … pmResim4

    // slot: 0 … 3
    QString ad(int slot) const;
    void ResimYukle(int slot);
    void ResimSil(int slot);
    void nternettenYkle1Click();
    void ResimClick(int slot);
    void ResimDblClick(int slot);
    // Run by the card's load once the four names are set.
    void kartYuklendi();
    // Run by the card's save once its transaction is committed: the main picture (or the
    // placeholder) goes to the web host in the background; a failure is said afterwards.
    void kaydedildi();
    bool yukleniyor() const { return m_is && m_is->isRunning(); }

signals:
    // The upload ended: empty on success, else what failed.
    void yuklemeBitti(const QString& hata);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void adVer(int slot, const QString& ad);
    void bosGoster(int slot);
    TFModelKart* m_kart;
    std::array<QString, 4> m_sonKlasor;
    QPointer<QThread> m_is;
};

} // namespace talvo
