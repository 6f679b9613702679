import Kovanta

PlaceholderPage {
    title: "Member Accounts"
}
