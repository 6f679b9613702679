import Kovanta

PlaceholderPage {
    title: "Accounts"
}
