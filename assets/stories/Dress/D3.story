page backdrop=story/backdrops/rain speaker=Name_Drovik term=Story_Dress_D3
  figure drovik3 smug x=-20 y=-185 scale=1.05
