#pragma once
// "Evrak Girişi": the files attached to one record (model card, account, document...):
// list, add, delete, open, copy out and a preview of pictures.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <functional>

namespace talvo {

class EvrakService;

class TFEvrakGirisi : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString tip MEMBER tip)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString baslik MEMBER baslik)
public:
    explicit TFEvrakGirisi(QWidget* parent = nullptr);
    ~TFEvrakGirisi() override;

    QString tip, id, baslik;   // presets: the record's kind, key and title

    QLabel* lblBaslik = nullptr;
    GridView* dbgTV = nullptr;
    MemTable* mt = nullptr;
    QLabel* Resim = nullptr;   // preview of picture attachments
    QPushButton *BtnEvrakEkle = nullptr, *BtnSecileniSil = nullptr, *BtnSecileniAc = nullptr,
                *BtnSecileniKopyala = nullptr, *BtnTamam = nullptr, *BtnCikis = nullptr;

    void BtnEvrakEkleClick();
    void BtnSecileniSilClick();
    void BtnSecileniAcClick();
    void BtnSecileniKopyalaClick();
    void dbgTVCellClick();

    // The file dialogs and the desktop's opener; tests set their own.
    static inline std::function<QString()> chooseFile;
    static inline std::function<QString()> chooseTarget;
    static inline std::function<bool(const QString& path)> openWithDesktop;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    EvrakService service() const;
    void reload();
    bool showPreview(const QString& dosyaAdi);
    int currentRow() const;
    QString m_previewFile;
};

// What a card or document's attachment button does: the record's attachments, modally.
void showAttachments(const QString& tip, const QString& id, const QString& baslik, QWidget* parent = nullptr);

// "Evrak": the attachments of one record (`tip`, `id`) opened modally through the screen
// registry under `baslik`; says so when the screen is not there.
void evrakGirisiAc(QWidget* parent, const QString& id, const QString& tip, const QString& baslik);

} // namespace talvo
