page backdrop=rooms/room22 term=Story_BG_BG22
  figure drovik13 sleepy x=-70 y=-175 scale=0.9
  prop story/props/coin x=30 y=120 scale=0.8
