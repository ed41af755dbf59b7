// The sound plugin: cues through Qt Multimedia. Each cue is a WAV file in the program's
// resources; the effects are made on first use and kept, so later cues start at once. Playing
// never waits on the audio device: without one the effect simply stays silent.
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/plugins/plugin.h"

namespace {

class Проигрыватель_Qt : public формы::Проигрыватель_файлов {
public:
    ~Проигрыватель_Qt() override {
        // The effects belong to the application object; when it is already gone, so are they.
        for (const QPointer<QSoundEffect>& эффект : std::as_const(эффекты_)) delete эффект.data();
    }

    void Играть(const QString& файл) override {
        if (!QCoreApplication::instance()) return;
        QSoundEffect* эффект = Эффект(файл);
        if (звучащий_ && звучащий_ != эффект) звучащий_->stop();
        эффект->stop();
        эффект->play();  // plays when loaded; loading runs in the background
        звучащий_ = эффект;
    }

private:
    QSoundEffect* Эффект(const QString& файл) {
        QPointer<QSoundEffect>& эффект = эффекты_[файл];
        if (!эффект) {
            эффект = new QSoundEffect(QCoreApplication::instance());
            эффект->setSource(QUrl(QStringLiteral("qrc") + файл));
        }
        return эффект;
    }

    QHash<QString, QPointer<QSoundEffect>> эффекты_;
    QPointer<QSoundEffect> звучащий_;
};

}  // namespace

extern "C" Q_DECL_EXPORT формы::Проигрыватель_файлов* ortivel_sound_player() { return new Проигрыватель_Qt(); }
