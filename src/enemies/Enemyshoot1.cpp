#include "enemies/Enemyshoot1.h"

#include "platform/bullets/ShotController.h"
#include "platform/core/RefVisitor.h"

void Enemyshoot1::Setup(bool israndom_, bool isall_, float max_, float wait, float firerate_, float speed,
                        bool IsFindPlayer_, float firstShot) {
    IsFindPlayer = IsFindPlayer_;
    firerate = firerate_;
    max = max_;
    isall = isall_;
    israndom = israndom_;
    speed_of_boom = speed;
    if (israndom) timeTobeginFireFirstSingleBullet = firstShot;
    if (isall) timeWaitFromSpawToSpawAllBullet = wait;
}

void Enemyshoot1::Duoi(int bulletNum, float speed, float acceleration, float lifetime, float delay) {
    duoiBulletNum = bulletNum;
    duoiSpeed = speed;
    duoiAcceleration = acceleration;
    duoiLifetime = lifetime;
    duoiDelay = delay;
    isDuoi = true;
}

void Enemyshoot1::nhieutia(int bulletnum, float bulletSpeed, int wayNum, float giancach) {
    nhieutiaBulletNum = bulletnum;
    nhieutiaSpeed = bulletSpeed;
    nhieutiaWayNum = wayNum;
    nhieutiaDelay = giancach;
    isNhieutia = true;
}

void Enemyshoot1::VisitRefs(platform::RefVisitor& visitor) {
    visitor(Danduoi);
    visitor(DanNhieutia);
}

void Enemyshoot1::StopVolleys() {
    if (Danduoi) Danduoi->StopShotRoutine();
    if (DanNhieutia) DanNhieutia->StopShotRoutine();
}

void Enemyshoot1::Dungban() {
    StopVolleys();
    isNhieutia = isDuoi = israndom = isall = CanbeFireSingleBulet = false;
}
