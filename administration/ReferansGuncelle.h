#pragma once
// "Referans Güncelle": the document counters, each beside the highest number its documents
// use ("Olması Gereken"); the counters the user changes are saved.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

#include <memory>

namespace talvo {

class TFReferansGuncelle : public TFBaseRaporDialog {
    Q_OBJECT
public:
    explicit TFReferansGuncelle(QWidget* parent = nullptr);
    ~TFReferansGuncelle() override;

    void Listele();
    void BtnYazdirClick();

    GridView* dbgTV = nullptr;
    std::unique_ptr<MemTable> mtReferans;

protected:
    void FormShow() override;
    void FormClose() override;
};

} // namespace talvo
