/* mbed TLS for the browser build: AES-256-GCM and nothing else. */
#ifndef QUORBIT_MBEDTLS_CONFIG_H
#define QUORBIT_MBEDTLS_CONFIG_H

#define MBEDTLS_AES_C
#define MBEDTLS_CIPHER_C
#define MBEDTLS_GCM_C

#include "mbedtls/check_config.h"

#endif
