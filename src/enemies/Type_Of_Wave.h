#pragma once

// What the level builders hand a formation before it is first activated.
class Type_Of_Wave {
public:
    virtual ~Type_Of_Wave() = default;
    virtual void SetTime(float timeRun, int typeElectric, int typeOption) = 0;
};
