#!/usr/bin/python3
# A local SMTP server for the mail tests, on 127.0.0.1 and a free port
# between 10000 and 32000. It
# offers AUTH CRAM-MD5, LOGIN and PLAIN without TLS, writes the port it got
# to --port-file, and appends one line per event to --log, fields separated
# by tabs:
#   login   <mechanism> <user> <1 accepted | 0 refused>
#   message <mail from> <recipients joined by ","> <base64 of the data>
# It stops when its standard input closes (the test ended or died).
import argparse
import asyncio
import base64
import hmac
import os
import random
import sys
import threading
import time

from aiosmtpd.smtp import MISSING, SMTP, AuthResult, LoginPassword


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port-file", required=True)
    p.add_argument("--log", required=True)
    p.add_argument("--user", default="u1")
    p.add_argument("--password", default="p1")
    p.add_argument("--refuse-login", action="store_true")
    p.add_argument("--refuse-data", default="")
    a = p.parse_args()

    def record(*fields):
        with open(a.log, "a") as f:
            f.write("\t".join(fields) + "\n")

    def authenticator(server, session, envelope, mechanism, auth_data):
        user = ""
        ok = False
        if isinstance(auth_data, LoginPassword):
            user = auth_data.login.decode("utf-8", "replace")
            ok = auth_data.login == a.user.encode() and auth_data.password == a.password.encode()
        ok = ok and not a.refuse_login
        record("login", mechanism, user, "1" if ok else "0")
        return AuthResult(success=ok, handled=False)

    class Handler:
        async def auth_CRAM__MD5(self, server, args):
            challenge = ("<%d.%d@127.0.0.1>" % (os.getpid(), time.time_ns())).encode()
            answer = await server.challenge_auth(challenge)
            if answer is MISSING:
                return AuthResult(success=False, handled=True)
            user, _, digest = answer.decode("utf-8", "replace").rpartition(" ")
            expected = hmac.new(a.password.encode(), challenge, "md5").hexdigest()
            ok = user == a.user and digest == expected and not a.refuse_login
            record("login", "CRAM-MD5", user, "1" if ok else "0")
            return AuthResult(success=ok, handled=False)

        async def handle_DATA(self, server, session, envelope):
            if a.refuse_data:
                return a.refuse_data
            data = envelope.original_content or envelope.content
            if isinstance(data, str):
                data = data.encode("utf-8")
            record("message", envelope.mail_from, ",".join(envelope.rcpt_tos),
                   base64.b64encode(data).decode())
            return "250 OK"

    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    handler = Handler()
    # A free port the mail settings accept (1 to 32000), unlike the
    # system's ephemeral ports.
    server = None
    for _ in range(500):
        try:
            server = loop.run_until_complete(loop.create_server(
                lambda: SMTP(handler, authenticator=authenticator, auth_require_tls=False,
                             hostname="mail.test", decode_data=False),
                "127.0.0.1", random.randint(10000, 32000)))
            break
        except OSError:
            continue
    port = server.sockets[0].getsockname()[1]
    tmp = a.port_file + ".tmp"
    with open(tmp, "w") as f:
        f.write(str(port))
    os.rename(tmp, a.port_file)

    def watch():
        sys.stdin.read()
        loop.call_soon_threadsafe(loop.stop)

    threading.Thread(target=watch, daemon=True).start()
    loop.run_forever()


if __name__ == "__main__":
    main()
