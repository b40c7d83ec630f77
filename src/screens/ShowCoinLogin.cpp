/*
 * Hides its object on activation once the store holds the login-grant key.
 */
#include "screens/ShowCoinLogin.h"

#include "platform/core/GameObject.h"
#include "platform/store/Store.h"

void ShowCoinLogin::OnActivate() {
    if (platform::Store::HasKey("Add_coin_LoginFB")) gameObject().SetActive(false);
}
