#pragma once
// The daily rates screen: rates typed by hand and the import of every missing day from
// the rate feed.
#include "core/IleriBildirimler.h"
#include "core/RateFeed.h"
#include "shell/BaseForm.h"

#include <QPushButton>
#include <memory>

namespace talvo {

class TFrmKurlar : public TFBaseForm {
    Q_OBJECT
public:
    explicit TFrmKurlar(QWidget* parent = nullptr);
    ~TFrmKurlar() override;

    // Prepares the screen without showing it (the login and the menu timer use this).
    void GoruntuYok();
    // Imports every missing day and says what it did (on the visible screen); a finished
    // import closes the screen.
    void BtnInternettenOkuClick();
    // Writes the row being edited; a row that cannot be stored says why and keeps the screen.
    void BtnKaydetClick();
    void BtnCikisClick();
    static QString GunAd(const QDate& d) { return RateFeed::GunAd(d); }
    static QString resultText(const RateFeed::Result& r);

    QDate sontarih() const { return m_feed->sontarih(); }
    RateFeed& feed() { return *m_feed; }
    RateFeed::Result lastResult() const { return m_last; }
    // The loading splash: label text, maximum and position; the shell sets it.
    inline static std::function<void(const QString& text, int position, bool visible)> splash;

    GridView* dbgTV = nullptr;
    QPushButton *BtnInternettenOku = nullptr, *BtnKaydet = nullptr, *BtnCikis = nullptr;
    QStringList ParaBirimleri;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void reload();
    bool postRow(int row);
    std::unique_ptr<MemTable> m_kurlar;
    std::unique_ptr<RateFeed> m_feed;
    RateFeed::Result m_last;
};

// Registers the screen and the data module's "define the missing rate" hook (both programs).
void registerKurlarScreen();

} // namespace talvo
