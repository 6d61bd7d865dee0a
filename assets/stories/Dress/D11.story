page backdrop=rooms/room10 term=Story_Dress_D11
  figure drovik11 cool x=-40 y=-185 scale=1.05
  prop story/props/coin x=140 y=60 scale=0.8
