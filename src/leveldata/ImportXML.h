#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Done_DestroyByContact.h"
#include "leveldata/SharedArray.h"
#include "leveldata/WaveBoss.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The editor level table of the campaign, boss and daily-challenge levels. The table is authored
// as records and kept in an authoring file, the XML rendering of `UserData`: root "UserData", one
// element per field named after it, nested records as nested elements and arrays as sequences of
// elements named after their record. At creation the table can be written to that file and read
// back from it, and its per-level counts are made.
//
// Each record lists its fields once, in `Fields`, for the file's writer and reader.
class ImportXML : public platform::Behaviour<ImportXML> {
public:
    struct Count {
        std::vector<int> moinhom;  // enemies per group
    };

    struct InfoLevel {
        struct FindAndKill {
            bool isfindPlayer = false;
            int typeOfFindPlayer = 0;
            float timespace = 0;
            float waitForFly = 0;
            float timeBegin = 0;
            int isdanduoi = 0;
            bool operator==(const FindAndKill&) const = default;
            template <class Self, class V>
            static void Fields(Self& s, V& v) {
                v("isfindPlayer", s.isfindPlayer);
                v("typeOfFindPlayer", s.typeOfFindPlayer);
                v("timespace", s.timespace);
                v("waitForFly", s.waitForFly);
                v("timeBegin", s.timeBegin);
                v("isdanduoi", s.isdanduoi);
            }
        };

        struct VelocytyBoom {
            float speed = 0;
            bool israndom = false;
            bool isall = false;
            int min = 0;
            int max = 0;
            float delay = 0;
            float fireRate = 0;
            bool IsFindPlayer = false;
            float timeTobeginFire = 0;
            bool operator==(const VelocytyBoom&) const = default;
            template <class Self, class V>
            static void Fields(Self& s, V& v) {
                v("speed", s.speed);
                v("israndom", s.israndom);
                v("isall", s.isall);
                v("min", s.min);
                v("max", s.max);
                v("delay", s.delay);
                v("fireRate", s.fireRate);
                v("IsFindPlayer", s.IsFindPlayer);
                v("timeTobeginFire", s.timeTobeginFire);
            }
        };

        struct MutiBullet {
            int bulletnum = 0;
            float bulletSpeed = 0;
            int wayNum = 0;
            float giancach = 0;
            bool operator==(const MutiBullet&) const = default;
            template <class Self, class V>
            static void Fields(Self& s, V& v) {
                v("bulletnum", s.bulletnum);
                v("bulletSpeed", s.bulletSpeed);
                v("wayNum", s.wayNum);
                v("giancach", s.giancach);
            }
        };

        struct Danduoi {
            int _BulletNum = 0;
            float _BulletSpeed = 0;
            float _AccelerationSpeed = 0;
            float _AutoReleaseTime = 0;
            float _BetweenDelay = 0;
            bool operator==(const Danduoi&) const = default;
            template <class Self, class V>
            static void Fields(Self& s, V& v) {
                v("_BulletNum", s._BulletNum);
                v("_BulletSpeed", s._BulletSpeed);
                v("_AccelerationSpeed", s._AccelerationSpeed);
                v("_AutoReleaseTime", s._AutoReleaseTime);
                v("_BetweenDelay", s._BetweenDelay);
            }
        };

        // What the three wave kinds share. `ID` is the wave slot, shared across the three arrays.
        struct BaseOfWave {
            int ID = 0;
            int health = 0;
            int score = 0;
            float scale = 0;
            std::array<float, 9> mypresent{};  // drop weights by kind
            float xacSuatRaQua = 0;
            float xacSuatRaBP = 0;
            int TypeOfWave = 0;
            float timeRun = 0;
            int typeElectric = 0;
            int typeOption = 0;
            bool isWriteByInspector = false;  // false: the campaign builder tunes the drops
            bool operator==(const BaseOfWave&) const = default;
            template <class Self, class V>
            static void Fields(Self& s, V& v) {
                v("ID", s.ID);
                v("health", s.health);
                v("score", s.score);
                v("scale", s.scale);
                v("mypresent", s.mypresent);
                v("xacSuatRaQua", s.xacSuatRaQua);
                v("xacSuatRaBP", s.xacSuatRaBP);
                v("TypeOfWave", s.TypeOfWave);
                v("timeRun", s.timeRun);
                v("typeElectric", s.typeElectric);
                v("typeOption", s.typeOption);
                v("isWriteByInspector", s.isWriteByInspector);
            }

        protected:
            BaseOfWave() = default;  // only as part of a wave kind
        };

        struct Basic : BaseOfWave {
            float TIME = 0;
            FindAndKill findAndKill;
            VelocytyBoom veloboom;
            MutiBullet mutibullet;
            Danduoi Setdanduoi;
            bool istrung = false;
            int healthOfEgg = 0;
            bool isnhim = false;
            int soluonggai = 0;
            int soluongType30 = 0;
            bool operator==(const Basic&) const = default;
            template <class Self, class V>
            static void Fields(Self& s, V& v) {
                BaseOfWave::Fields(s, v);
                v("TIME", s.TIME);
                v("findAndKill", s.findAndKill);
                v("veloboom", s.veloboom);
                v("mutibullet", s.mutibullet);
                v("Setdanduoi", s.Setdanduoi);
                v("istrung", s.istrung);
                v("healthOfEgg", s.healthOfEgg);
                v("isnhim", s.isnhim);
                v("soluonggai", s.soluonggai);
                v("soluongType30", s.soluongType30);
            }
        };

        struct Meteorite : BaseOfWave {
            bool isRock = false;
            float timeOnturn = 0;
            float fireRate = 0;
            float speedx = 0;
            float speedy = 0;
            float kmin = 0;
            float kmax = 0;
            bool istrung = false;
            bool isnhim = false;
            int soluonggai = 0;
            int healthOfEgg = 0;
            VelocytyBoom veloboom;
            MutiBullet mutibullet;
            Danduoi Setdanduoi;
            FindAndKill findAndKill;
            bool operator==(const Meteorite&) const = default;
            template <class Self, class V>
            static void Fields(Self& s, V& v) {
                BaseOfWave::Fields(s, v);
                v("isRock", s.isRock);
                v("timeOnturn", s.timeOnturn);
                v("fireRate", s.fireRate);
                v("speedx", s.speedx);
                v("speedy", s.speedy);
                v("kmin", s.kmin);
                v("kmax", s.kmax);
                v("istrung", s.istrung);
                v("isnhim", s.isnhim);
                v("soluonggai", s.soluonggai);
                v("healthOfEgg", s.healthOfEgg);
                v("veloboom", s.veloboom);
                v("mutibullet", s.mutibullet);
                v("Setdanduoi", s.Setdanduoi);
                v("findAndKill", s.findAndKill);
            }
        };

        struct BOSS : BaseOfWave {
            int ID_BOSS = 0;  // the boss id
            bool operator==(const BOSS&) const = default;
            template <class Self, class V>
            static void Fields(Self& s, V& v) {
                BaseOfWave::Fields(s, v);
                v("ID_BOSS", s.ID_BOSS);
            }
        };

        std::vector<std::shared_ptr<Basic>> basic;
        std::vector<std::shared_ptr<Meteorite>> meteorite;
        std::vector<std::shared_ptr<BOSS>> Boss;

        int waveCount() const {
            return static_cast<int>(basic.size() + meteorite.size() + Boss.size());
        }
        // Equal records in the same order.
        bool SameValues(const InfoLevel& other) const;

        template <class Self, class V>
        static void Fields(Self& s, V& v) {
            v("basic", s.basic);
            v("meteorite", s.meteorite);
            v("Boss", s.Boss);
        }
    };

    // The root of the authoring file.
    struct UserData {
        std::vector<std::shared_ptr<InfoLevel>> infomationLevel;
        bool SameValues(const UserData& other) const;
        template <class Self, class V>
        static void Fields(Self& s, V& v) {
            v("infomationLevel", s.infomationLevel);
        }
    };

    // The table, indexed by the controller's level index.
    std::vector<std::shared_ptr<InfoLevel>> infomationlevel = NewLevels(20);
    int tongsolv = 0;  // the number of levels the counts cover
    std::vector<int> soluongbasic = std::vector<int>(200);
    std::vector<int> soluongmeterite = std::vector<int>(200);
    std::vector<int> soluongBoss = std::vector<int>(200);
    std::vector<int> countWaveEachLV = std::vector<int>(60);
    std::vector<float> DelayByTypeLevel = std::vector<float>(70);  // by formation kind
    SharedArray<WaveBoss> waveBoss = MakeSharedArray<WaveBoss>(15);
    SharedArray<platform::Ref<Done_DestroyByContact>> BossDone =
        MakeSharedArray<platform::Ref<Done_DestroyByContact>>();
    SharedArray<platform::Ref<Done_DestroyByContact>> chickenDone =
        MakeSharedArray<platform::Ref<Done_DestroyByContact>>(2);
    std::vector<platform::Ref<platform::GameObject>> typeMoveEnemy;  // by formation kind
    std::vector<Count> countenemy = std::vector<Count>(38);
    platform::Ref<platform::GameObject> parentLV, parentWave, Title, Taoga, TaoThienthach;
    // The first wave's title calls these; the campaign table's pair serves every mode.
    platform::Ref<platform::AudioSource> Ready, Go;
    bool isCanBeWriteXML = false;
    bool isCanBeReadXML = false;
    std::string _FileName;
    std::string _FileLocation;
    std::string _data;
    UserData myData;

    void OnCreate() override { BeforeCreatXml(); }

    // Writes and reads the authoring file as switched, then makes the per-level counts.
    void BeforeCreatXml();
    static std::string SerializeObject(const UserData& pObject);
    // Empty, with the fault logged, when the text is no readable table.
    static std::optional<UserData> DeserializeObject(const std::string& pXmlizedString);
    static std::string UTF8ByteArrayToString(const std::vector<uint8_t>& characters);
    static std::vector<uint8_t> StringToUTF8ByteArray(const std::string& pXmlString);
    // Replaces the authoring file with `_data`.
    bool CreateXML();
    // Reads the authoring file into `_data` and, when it holds anything, takes its table.
    bool LoadXML();
    void SetLevelMap();

    // The authoring file's path: the folder and the name, joined by the platform's separator.
    std::string filePath() const;
    // How the log names this table.
    std::string tableName() const;

private:
    static std::vector<std::shared_ptr<InfoLevel>> NewLevels(size_t count);
};
