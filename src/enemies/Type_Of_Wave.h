#pragma once

// What the level builders hand a numbered formation kind before it is next activated.
class Type_Of_Wave {
public:
    virtual ~Type_Of_Wave() = default;
    virtual void SetTime(float timeRun, int typeElectric, int typeOption) = 0;
    // The formation kind 1..50 this component flies; the builders bind a wave entry by it.
    virtual int TypeNumber() const = 0;
};
